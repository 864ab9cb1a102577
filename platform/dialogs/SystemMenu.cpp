// The system menu stand-in.
#include "platform/dialogs/SystemMenu.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLocale>
#include <QStyle>

#include "platform/dialogs/CommandIds.h"
#include "platform/dialogs/ModalGate.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"

namespace {

// The platform's entries. On a Russian desktop they read as the classic Russian system menu,
// which Qt's own translation does not quite match ("Распахнуть" for "Развернуть"); in every
// other language they are Qt's translations of its window menu, so they follow the desktop.
struct PlatformEntry {
    unsigned command;
    const char* qtText;   // in Qt's QMdiSubWindow context
    const char* russian;  // UTF-8
};

const PlatformEntry kPlatformEntries[] = {
    {platform::kScRestore, "&Restore", "&Восстановить"},
    {platform::kScMove, "&Move", "&Переместить"},
    {platform::kScSize, "&Size", "&Размер"},
    {platform::kScMinimize, "Mi&nimize", "&Свернуть"},
    {platform::kScMaximize, "Ma&ximize", "Р&азвернуть"},
    {platform::kScClose, "&Close", "&Закрыть"},
};

QString TextOf(const PlatformEntry& entry)
{
    if (QLocale().language() == QLocale::Russian)
        return QString::fromUtf8(entry.russian);
    return QCoreApplication::translate("QMdiSubWindow", entry.qtText);
}

// Restore, minimise and maximise come with the boxes, size with the resizable frame.
bool Applies(unsigned command, std::uint32_t windowStyle)
{
    using namespace platform;
    const bool boxes = HasStyle(windowStyle, style::WS_MINIMIZEBOX) || HasStyle(windowStyle, style::WS_MAXIMIZEBOX);
    switch (command) {
    case kScRestore:
    case kScMinimize:
    case kScMaximize: return boxes;
    case kScSize: return HasStyle(windowStyle, style::WS_THICKFRAME);
    default: return true;
    }
}

}  // namespace

SystemMenu::SystemMenu(QWidget* window, std::uint32_t windowStyle)
    : QMenu(window)
    , m_window(window)
    , m_canMinimize(platform::HasStyle(windowStyle, style::WS_MINIMIZEBOX))
    , m_canMaximize(platform::HasStyle(windowStyle, style::WS_MAXIMIZEBOX))
{
    setObjectName(QStringLiteral("SystemMenu"));
    AddPlatformEntries(windowStyle);
    UpdateEntries();
    connect(this, &QMenu::aboutToShow, this, &SystemMenu::UpdateEntries);
    connect(this, &QMenu::triggered, this, &SystemMenu::OnTriggered);
}

void SystemMenu::AddPlatformEntries(std::uint32_t windowStyle)
{
    for (const PlatformEntry& entry : kPlatformEntries) {
        if (!Applies(entry.command, windowStyle))
            continue;
        if (entry.command == platform::kScClose)
            AppendSeparator();
        AppendString(entry.command, TextOf(entry));
    }
    // The platform's accelerator for closing, shown beside the entry as the platform shows it
    // (and read out apart from the entry's name). The key itself is the window manager's: Qt
    // takes no shortcut from a menu that is only ever popped up.
    FindCommand(platform::kScClose)->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
}

void SystemMenu::PopupFromKeyboard(const QPoint& globalPos)
{
    popup(globalPos);
    // The arrow keys stop at a greyed entry only where the style says so.
    const bool greyedStops = style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, this) != 0;
    for (QAction* action : actions()) {
        if (!action->isSeparator() && action->isVisible() && (action->isEnabled() || greyedStops)) {
            setActiveAction(action);
            return;
        }
    }
}

void SystemMenu::AppendSeparator()
{
    addSeparator();
}

void SystemMenu::AppendString(unsigned commandId, const QString& text)
{
    addAction(text)->setData(commandId);
}

QAction* SystemMenu::FindCommand(unsigned commandId) const
{
    for (QAction* action : actions()) {
        if (!action->isSeparator() && CommandOf(action) == commandId)
            return action;
    }
    return nullptr;
}

unsigned SystemMenu::CommandOf(const QAction* action)
{
    return action->data().toUInt();
}

void SystemMenu::UpdateEntries()
{
    // As on the platform: restore only a minimised or maximised window, size only a normal one,
    // minimise or maximise only when the window has that box and is not so already.
    using namespace platform;
    const bool minimised = m_window->isMinimized();
    const bool maximised = m_window->isMaximized();
    const auto enable = [this](unsigned id, bool enabled) {
        if (QAction* action = FindCommand(id))
            action->setEnabled(enabled);
    };
    enable(kScRestore, minimised || maximised);
    enable(kScMove, !maximised);
    enable(kScSize, !minimised && !maximised);
    enable(kScMinimize, m_canMinimize && !minimised);
    enable(kScMaximize, m_canMaximize && !maximised);
}

void SystemMenu::OnTriggered(QAction* action)
{
    // The command is reported from the event loop, not inside the trigger, as a bus press is:
    // the command opens a dialog. The gate is the window's, the popup being a window of its own.
    platform::QueueBusPress(*m_window, this, [this, command = CommandOf(action)] { emit commandChosen(command); });
}
