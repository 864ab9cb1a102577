// Data exchange between a dialog's members and its controls.
#include "platform/dialogs/DataExchange.h"

#include <QLabel>
#include <QWidget>

#include "platform/dialogs/WindowProperties.h"

// Moves strings between members and controls in the direction fixed at construction, and binds
// members to controls by id. Lookups end the program on a wrong id or kind, so callers get no
// error to handle. Binding a label object replaces the template's control for good, and later
// exchanges find the object itself under that id.
CDataExchange::CDataExchange(QWidget& dialog, int templateId, bool saveAndValidate)
    : m_dialog(dialog)
    , m_templateId(templateId)
    , m_saveAndValidate(saveAndValidate)
{
}

void CDataExchange::Text(int id, QString& value)
{
    QWidget* control = Item(id);
    if (m_saveAndValidate)
        value = platform::GetWindowText(control);
    else
        platform::SetWindowText(control, value);
}

QWidget* CDataExchange::Item(int id) const
{
    QWidget* control = platform::GetDlgItem(&m_dialog, id);
    if (control == nullptr)
        Fail(id, "does not exist");
    return control;
}

bool CDataExchange::TakePlace(int id, QLabel& object)
{
    QWidget* item = platform::GetDlgItem(&m_dialog, id);
    // Exchanges run repeatedly over a dialog's life; from the second on, the object already
    // answers to the id.
    if (item == &object)
        return false;
    // A missing control casts to null too, so it also fails here.
    auto* control = qobject_cast<QLabel*>(item);
    if (control == nullptr)
        Fail(id, "is not a static to subclass");
    object.setParent(&m_dialog);
    object.setGeometry(control->geometry());
    object.setFont(control->font());
    object.setTextFormat(control->textFormat());
    object.setAlignment(control->alignment());
    object.setWordWrap(control->wordWrap());
    object.setFocusPolicy(control->focusPolicy());
    platform::SetDlgCtrlID(&object, id);
    platform::SetWindowStyle(&object, platform::GetWindowStyle(control));
    platform::SetWindowExStyle(&object, platform::GetWindowExStyle(control));
    platform::SetWindowText(&object, platform::GetWindowText(control));
    object.stackUnder(control);
    // Re-parenting hid the object. Asking isHidden() instead of isVisible() gives the right answer
    // even before the dialog is shown.
    object.setVisible(!control->isHidden());
    // Last, because every step above reads from the old control.
    delete control;
    return true;
}

void CDataExchange::Fail(int id, const char* problem) const
{
    // A wrong id or kind in a data exchange is a fault of the program: it stops at once, naming
    // the dialog and the control.
    qFatal("Dialog %d: control %d %s", m_templateId, id, problem);
}
