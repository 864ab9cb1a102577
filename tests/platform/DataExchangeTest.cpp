// The data exchange: strings to and from control texts, members bound to controls, a label
// object taking a template control's place; and how a static shows its window text.
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "QtPrinting.h"

#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"

namespace {

// A label class that counts the platform's attach hook.
class CountingLabel : public QLabel {
public:
    // QLabel declares no such method, so this overrides nothing: the hook is reached only by code
    // that knows the label as a CountingLabel. It counts instead of setting a flag, so that a
    // second attach would show.
    void PreSubclassWindow() { ++attached; }
    int attached = 0;
};

// Template 164 with its header and text bound to strings, the button to a pointer and the
// header's static taken over by a label object when asked to.
class ExchangeDialog : public CDialog {
public:
    explicit ExchangeDialog(bool subclassHeader = false)
        : CDialog(164)
        , m_subclassHeader(subclassHeader)
    {
    }

    // The first exchange writes these initial values into the controls, so a freshly created
    // dialog must show them.
    QString m_header = QStringLiteral("Фортуна Игрока 1:");
    QString m_text = QStringLiteral("Вам даётся дополнительный ход!");
    QPushButton* m_ok = nullptr;
    // Held by value although subclassing makes it a child of the dialog. Members are destroyed
    // before the CDialog base, so the label has left its parent by the time the parent deletes its
    // remaining children.
    CountingLabel m_label;

protected:
    // One list of bindings serves both directions: UpdateData(false) writes the members out and
    // UpdateData(true) reads them back, with no branch on the direction here.
    void DoDataExchange(CDataExchange& dx) override
    {
        CDialog::DoDataExchange(dx);
        // This has to come before the Text call for 1006, so that the header is written to the
        // label and not to the static it replaces.
        if (m_subclassHeader)
            dx.Subclass(1006, m_label);
        dx.Text(1020, m_text);
        dx.Text(1006, m_header);
        dx.Control(1, m_ok);
    }

private:
    bool m_subclassHeader;
};

TEST(DataExchangeTest, InitialisationWritesTheMembersIntoTheControls)
{
    ExchangeDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.GetDlgItem(1006))->text(), dialog.m_header);
    EXPECT_EQ(qobject_cast<QTextEdit*>(dialog.GetDlgItem(1020))->toPlainText(), dialog.m_text);
    ASSERT_NE(dialog.m_ok, nullptr);
    EXPECT_EQ(dialog.m_ok, dialog.GetDlgItem(1));
    // The exchange binds only the pointer, so this caption is the template's own.
    EXPECT_EQ(dialog.m_ok->text(), QStringLiteral("угу"));
}

TEST(DataExchangeTest, SavingReadsTheControlsBackIntoTheMembers)
{
    ExchangeDialog dialog;
    ASSERT_TRUE(dialog.Create());
    platform::SetWindowText(dialog.GetDlgItem(1006), QStringLiteral("Лотерея для Игрока 1:"));
    qobject_cast<QTextEdit*>(dialog.GetDlgItem(1020))->setPlainText(QStringLiteral("Государственная лотерея: $10"));
    // Until this call the members still hold their initial strings; the two changes above touched
    // only the controls.
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.m_header, QStringLiteral("Лотерея для Игрока 1:"));
    EXPECT_EQ(dialog.m_text, QStringLiteral("Государственная лотерея: $10"));
}

TEST(DataExchangeTest, ASubclassingLabelTakesTheControlsPlaceOnce)
{
    ExchangeDialog plain;
    ASSERT_TRUE(plain.Create());
    // A dialog that keeps the template's static supplies the geometry the label has to inherit.
    const QRect place = plain.GetDlgItem(1006)->geometry();

    ExchangeDialog dialog(true);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetDlgItem(1006), &dialog.m_label);
    EXPECT_EQ(dialog.m_label.parentWidget(), &dialog);
    EXPECT_EQ(dialog.m_label.geometry(), place);
    EXPECT_EQ(platform::GetDlgCtrlID(&dialog.m_label), 1006);
    EXPECT_EQ(platform::GetWindowStyle(&dialog.m_label), style::SS_LEFT | style::WS_GROUP);
    EXPECT_EQ(dialog.m_label.text(), dialog.m_header) << "the exchange after it wrote the header";
    EXPECT_EQ(dialog.findChildren<QLabel*>().size(), 1) << "the template's own static is gone";

    // Each call runs Subclass again on a label that is already attached, once per direction, and
    // the count must stay at 1.
    dialog.UpdateData(false);
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.m_label.attached, 1);
}

TEST(DataExchangeDeathTest, AWrongIdIsAFaultOfTheProgram)
{
    // The threadsafe style starts the test program afresh for the child process instead of only
    // forking it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    class WrongId : public CDialog {
    public:
        WrongId()
            : CDialog(164)
        {
        }
        QString m_value;

    protected:
        void DoDataExchange(CDataExchange& dx) override { dx.Text(4242, m_value); }
    };
    // The dialog is built inside the statement, so only the child process dies; the text is
    // matched against what it prints to stderr.
    EXPECT_DEATH(
        {
            WrongId dialog;
            dialog.Create();
        },
        "control 4242 does not exist");
}

TEST(WindowTextTest, TheTextIsTheWidgetsOwnHoweverItWasSet)
{
    // Set through the widget's own setter, the window text follows.
    QLabel label;
    platform::SetWindowStyle(&label, style::SS_LEFT);
    platform::SetWindowText(&label, QStringLiteral("Static"));
    // This bypasses the platform helper: a copy stored by SetWindowText would still read "Static"
    // afterwards.
    label.setText(QStringLiteral("Наличные: $2000"));
    EXPECT_EQ(platform::GetWindowText(&label), QStringLiteral("Наличные: $2000"));
    QPushButton button;
    platform::SetWindowText(&button, QStringLiteral("Заложить"));
    button.setText(QStringLiteral("Выкупить"));
    EXPECT_EQ(platform::GetWindowText(&button), QStringLiteral("Выкупить"));
    // A list shows none and keeps it.
    QListWidget list;
    platform::SetWindowText(&list, QStringLiteral("List1"));
    EXPECT_EQ(platform::GetWindowText(&list), QStringLiteral("List1"));
    // The text must be held beside the list's items, not added as one.
    EXPECT_EQ(list.count(), 0);
}

}  // namespace
