// The data-exchange step of a dialog: strings to and from control texts, members bound to
// controls, by control id.
#pragma once

#include <QString>
#include <concepts>

class QLabel;
class QWidget;

class CDataExchange {
public:
    // The exchange with the controls of dialog, built from template templateId: from the controls
    // to the members when saveAndValidate is true, from the members to the controls otherwise.
    CDataExchange(QWidget& dialog, int templateId, bool saveAndValidate);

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

    // Lets a label object take the place of static control id, once; then the object's
    // PreSubclassWindow() runs, when it has one. The object gets the control's place, font,
    // text, style, id and visibility, and the template's control is destroyed. The object stays
    // owned by whoever owns it (usually the derived dialog as a member) and must not outlive the
    // dialog.
    template <std::derived_from<QLabel> Label>
    void Subclass(int id, Label& object)
    {
        if (!TakePlace(id, object))
            return;
        if constexpr (requires { object.PreSubclassWindow(); })
            object.PreSubclassWindow();
    }

private:
    QWidget* Item(int id) const;
    // False when the object has the place already.
    bool TakePlace(int id, QLabel& object);
    [[noreturn]] void Fail(int id, const char* problem) const;

    QWidget& m_dialog;
    const int m_templateId;
    const bool m_saveAndValidate;
};
