// The data-exchange step of a dialog: strings to and from control texts, members bound to
// controls, by control id.
#pragma once

#include <QString>
#include <concepts>

#include "Dialog.h"

class QLabel;
class QWidget;

class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate);

    // True while reading the controls into the members, false while writing the members out.
    const bool m_bSaveAndValidate;

    // The member string and the window text of control id.
    void Text(int id, QString& value);

    // Binds a pointer member to control id, which must exist and be of the member's kind.
    template <class Widget>
    void Control(int id, Widget*& member)
    {
        member = qobject_cast<Widget*>(Item(id));
        if (member == nullptr)
            Fail(id, "is not of the member's kind");
    }

    // Lets a label object take the place of static control id, once (CDialog::SubclassDlgItem);
    // then the object's PreSubclassWindow() runs, when it has one.
    template <std::derived_from<QLabel> Label>
    void Subclass(int id, Label& object)
    {
        if (m_dialog.GetDlgItem(id) == &object)
            return;
        m_dialog.SubclassDlgItem(id, object);
        if constexpr (requires { object.PreSubclassWindow(); })
            object.PreSubclassWindow();
    }

private:
    QWidget* Item(int id) const;
    [[noreturn]] void Fail(int id, const char* problem) const;

    CDialog& m_dialog;
};
