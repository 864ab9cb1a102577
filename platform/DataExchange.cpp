// Data exchange between a dialog's members and its controls.
#include "DataExchange.h"

#include <QWidget>

#include "WindowProperties.h"

CDataExchange::CDataExchange(CDialog& dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate)
    , m_dialog(dialog)
{
}

void CDataExchange::Text(int id, QString& value)
{
    QWidget* control = Item(id);
    if (m_bSaveAndValidate)
        value = platform::GetWindowText(control);
    else
        platform::SetWindowText(control, value);
}

QWidget* CDataExchange::Item(int id) const
{
    QWidget* control = m_dialog.GetDlgItem(id);
    if (control == nullptr)
        Fail(id, "does not exist");
    return control;
}

void CDataExchange::Fail(int id, const char* problem) const
{
    // A wrong id in a data exchange is a fault of the program, as on the platform.
    qFatal("Dialog %d: control %d %s", m_dialog.GetTemplateId(), id, problem);
}
