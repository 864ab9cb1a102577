// CDialog: building from the template, the modal run, the keyboard and the system menu.
#include "platform/dialogs/Dialog.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

#include "platform/controls/ControlFactory.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DialogUnits.h"
#include "platform/dialogs/MainWindow.h"
#include "platform/dialogs/ModalGate.h"
#include "platform/dialogs/SystemMenu.h"
#include "platform/dialogs/WindowFrame.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"

using platform::HasStyle;

CDialog::CDialog(int templateId, QWidget* parent)
    : QDialog(parent)
    , m_template(LoadDialogTemplate(templateId))
    , m_owner(parent)
{
    if (m_template != nullptr)
        setObjectName(QStringLiteral("Dialog%1").arg(templateId));
}

CDialog::~CDialog()
{
    // Destroying the controls moves the focus; that must not reach a dialog half destroyed.
    if (qApp != nullptr)
        disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

bool CDialog::Create()
{
    if (m_template == nullptr)
        return false;
    if (m_created)
        return true;
    m_created = true;
    BuildFromTemplate();
    if (OnInitDialog())
        FocusFirstTabStop();
    UpdateDefaultButton();
    return true;
}

int CDialog::DoModal()
{
    QWidget* owner = m_owner != nullptr ? m_owner : platform::MainWindow();
    if (owner == this)
        owner = nullptr;
    if (owner != parentWidget()) {
        // Re-parenting keeps the window a window: the flags are given again.
        setParent(owner, windowFlags());
    }
    if (!Create())
        return -1;
    return exec();
}

QWidget* CDialog::GetDlgItem(int id) const
{
    return platform::GetDlgItem(this, id);
}

void CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(*this, GetTemplateId(), saveAndValidate);
    DoDataExchange(dx);
}

int CDialog::GetTemplateId() const
{
    return m_template != nullptr ? m_template->id : 0;
}

SystemMenu* CDialog::GetSystemMenu() const
{
    return m_systemMenu;
}

void CDialog::SetIcon(const QIcon& icon, bool bigIcon)
{
    (bigIcon ? m_bigIcon : m_smallIcon) = icon;
    // One window icon carries both: the large picture of the one and the small of the other.
    QIcon combined;
    if (!m_bigIcon.isNull())
        combined.addPixmap(m_bigIcon.pixmap(32, 32));
    if (!m_smallIcon.isNull())
        combined.addPixmap(m_smallIcon.pixmap(16, 16));
    setWindowIcon(combined);
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange&)
{
}

void CDialog::OnOK()
{
    UpdateData(true);
    done(platform::kIdOk);
}

void CDialog::OnCancel()
{
    done(platform::kIdCancel);
}

void CDialog::OnSysCommand(unsigned id)
{
    using namespace platform;
    switch (id & 0xFFF0u) {
    case kScRestore: showNormal(); break;
    case kScMove:
        if (QWindow* window = windowHandle())
            window->startSystemMove();
        break;
    case kScSize:
        if (QWindow* window = windowHandle())
            window->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        break;
    case kScMinimize: showMinimized(); break;
    case kScMaximize: showMaximized(); break;
    case kScClose: close(); break;
    default: break;
    }
}

void CDialog::accept()
{
    OnOK();
}

void CDialog::reject()
{
    OnCancel();
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->key() == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier);
    if (!enter || !plain) {
        QDialog::keyPressEvent(event);
        return;
    }
    // The platform's Enter: the focused push button, else the default button, else command 1.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused != nullptr && focused->window() == this) {
        if (focused->isEnabled())
            focused->click();
        return;
    }
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->isDefault() && button->isVisible()) {
            if (button->isEnabled())
                button->click();
            return;
        }
    }
    OnOK();
}

bool CDialog::IsGround(QPoint point) const
{
    return childAt(point) == nullptr;
}

void CDialog::contextMenuEvent(QContextMenuEvent* event)
{
    // A right-click on the dialog's own ground, not on one of its controls.
    if (m_systemMenu != nullptr && event->reason() == QContextMenuEvent::Mouse && IsGround(event->pos())) {
        m_systemMenu->popup(event->globalPos());
        return;
    }
    QDialog::contextMenuEvent(event);
}

void CDialog::BuildFromTemplate()
{
    const DialogTemplate& dialog = *m_template;
    if (HasStyle(dialog.style, style::DS_SETFONT))
        setFont(QFont(QString::fromUtf8(dialog.font), dialog.pointSize));
    const DialogBaseUnits units = DialogBaseUnitsOf(font());
    platform::SetDlgCtrlID(this, 0);
    platform::SetWindowStyle(this, dialog.style);
    platform::SetWindowExStyle(this, dialog.exStyle);
    setWindowTitle(QString::fromUtf8(dialog.caption));
    // The template's size is the size of the client area.
    resize(DialogUnitsToPixels(units, 0, 0, dialog.cx, dialog.cy).size());
    for (const DialogControl& control : dialog.controls)
        CreateDialogControl(control, this, units);
    RouteStandardCommands();
    // Wherever the focus goes, by key or by click, the default button's look follows it.
    connect(qApp, &QApplication::focusChanged, this, &CDialog::UpdateDefaultButton);
    ApplyWindowStyle();
    if (HasStyle(dialog.style, style::WS_SYSMENU))
        CreateSystemMenu();
}

void CDialog::ApplyWindowStyle()
{
    const std::uint32_t windowStyle = m_template->style;
    // A window with its own task-bar entry is a main window; the others belong to their owner.
    Qt::WindowFlags flags = HasStyle(m_template->exStyle, style::WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint;
    if (HasStyle(windowStyle, style::WS_CAPTION))
        flags |= Qt::WindowTitleHint;
    if (HasStyle(windowStyle, style::WS_SYSMENU))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (HasStyle(windowStyle, style::WS_MINIMIZEBOX))
        flags |= Qt::WindowMinimizeButtonHint;
    if (HasStyle(windowStyle, style::WS_MAXIMIZEBOX))
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    if (!HasStyle(windowStyle, style::WS_THICKFRAME))
        setFixedSize(size());
    Qt::WindowStates refused;
    if (!HasStyle(windowStyle, style::WS_MINIMIZEBOX))
        refused |= Qt::WindowMinimized;
    if (!HasStyle(windowStyle, style::WS_MAXIMIZEBOX))
        refused |= Qt::WindowMaximized;
    platform::RefuseWindowStates(this, refused);
}

void CDialog::RouteStandardCommands()
{
    // Buttons 1 and 2 are the platform's OK and Cancel commands.
    if (auto* ok = qobject_cast<QPushButton*>(GetDlgItem(platform::kIdOk)))
        connect(ok, &QPushButton::clicked, this, &CDialog::OnOK);
    if (auto* cancel = qobject_cast<QPushButton*>(GetDlgItem(platform::kIdCancel)))
        connect(cancel, &QPushButton::clicked, this, &CDialog::OnCancel);
}

void CDialog::UpdateDefaultButton()
{
    // As the platform's dialog manager does it: a push button with the focus is the default
    // one; with the focus on any other control, the template's default button is again.
    const QList<QPushButton*> buttons = findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    auto* shown = qobject_cast<QPushButton*>(focusWidget());
    if (!buttons.contains(shown)) {
        const auto templateDefault = std::find_if(buttons.begin(), buttons.end(), [](const QPushButton* button) {
            return HasStyle(platform::GetWindowStyle(button), style::BS_DEFPUSHBUTTON);
        });
        shown = templateDefault != buttons.end() ? *templateDefault : nullptr;
    }
    for (QPushButton* button : buttons)
        button->setDefault(button == shown);
}

void CDialog::CreateSystemMenu()
{
    m_systemMenu = new SystemMenu(this, m_template->style);
    platform::ConnectUnblocked(m_systemMenu, &SystemMenu::commandChosen, this, &CDialog::OnSysCommand);
    auto* altSpace = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(altSpace, &QShortcut::activated, this, &CDialog::OnAltSpace);
    // A window manager usually keeps Alt+Space for its own window menu; the keyboard's way to
    // a context menu reaches this one too.
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* contextKey = new QShortcut(keys, this);
        connect(contextKey, &QShortcut::activated, this, &CDialog::OnContextMenuKey);
    }
}

void CDialog::OnAltSpace()
{
    // The menu opens at the top-left corner of the client area, under the caption.
    m_systemMenu->PopupFromKeyboard(mapToGlobal(QPoint(0, 0)));
}

void CDialog::OnContextMenuKey()
{
    // At the focused control, where Qt puts a menu asked for from the keyboard: its middle.
    QWidget* focused = focusWidget();
    if (focused == nullptr || focused == this) {
        OnAltSpace();
        return;
    }
    m_systemMenu->PopupFromKeyboard(focused->mapToGlobal(focused->rect().center()));
}

void CDialog::FocusFirstTabStop()
{
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (widget->window() == this && (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled() &&
            !widget->isHidden()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
