// The system menu stand-in.
#include "SystemMenu.h"

#include <QCoreApplication>

#include "CommandIds.h"
#include "res/DialogTemplate.h"

namespace {

// Qt's own translated texts for a window menu, so the entries follow the desktop's language.
QString Translated(const char* text)
{
    return QCoreApplication::translate("QMdiSubWindow", text);
}

}  // namespace

CSystemMenu::CSystemMenu(QWidget* window, std::uint32_t windowStyle)
    : QMenu(window)
    , m_window(window)
    , m_canMinimize((windowStyle & style::WS_MINIMIZEBOX) != 0)
    , m_canMaximize((windowStyle & style::WS_MAXIMIZEBOX) != 0)
{
    setObjectName(QStringLiteral("SystemMenu"));
    AddPlatformEntries(windowStyle);
    UpdateEntries();
    connect(this, &QMenu::aboutToShow, this, &CSystemMenu::UpdateEntries);
    connect(this, &QMenu::triggered, this, &CSystemMenu::OnTriggered);
}

void CSystemMenu::AddPlatformEntries(std::uint32_t windowStyle)
{
    using namespace platform;
    const bool boxes = (windowStyle & (style::WS_MINIMIZEBOX | style::WS_MAXIMIZEBOX)) != 0;
    if (boxes)
        AppendString(kScRestore, Translated("&Restore"));
    AppendString(kScMove, Translated("&Move"));
    if ((windowStyle & style::WS_THICKFRAME) != 0)
        AppendString(kScSize, Translated("&Size"));
    if (boxes) {
        AppendString(kScMinimize, Translated("Mi&nimize"));
        AppendString(kScMaximize, Translated("Ma&ximize"));
    }
    AppendSeparator();
    AppendString(kScClose, Translated("&Close"));
}

void CSystemMenu::AppendSeparator()
{
    addSeparator();
}

void CSystemMenu::AppendString(unsigned commandId, const QString& text)
{
    addAction(text)->setData(commandId);
}

QAction* CSystemMenu::FindCommand(unsigned commandId) const
{
    for (QAction* action : actions()) {
        if (!action->isSeparator() && CommandOf(action) == commandId)
            return action;
    }
    return nullptr;
}

unsigned CSystemMenu::CommandOf(const QAction* action)
{
    return action->data().toUInt();
}

void CSystemMenu::UpdateEntries()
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

void CSystemMenu::OnTriggered(QAction* action)
{
    emit commandChosen(CommandOf(action));
}
