// The modal run: how Enter, Escape, the close box and done() end it, and who owns it.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "QtPrinting.h"

#include "ModalScript.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/MainWindow.h"

namespace {

// Runs dialogs modally under a ModalScript, whose queued answers act on the dialog while the run
// is in progress. Each test queues its answer with Then, calls RunModal, which returns the number
// the dialog ended with, and afterwards checks that number or what Seen recorded about the dialog.
// Plain ways of closing are rows of a table, and the rest use answers written as lambdas. The
// ownership tests also set the program-wide main window and must reset it.
struct EndCase {
    const char* name;
    int templateId;
    int focusId;  // the control that has the focus when the key comes; 0 for the first tab stop
    ModalScript::Answer answer;
    int expected;
};

TEST(DialogRunTest, EachWayOfClosingGivesItsResult)
{
    const EndCase cases[] = {
        {"Enter on the default button", 164, 0, ModalScript::Key(Qt::Key_Return), platform::kIdOk},
        {"Enter in the read-only edit goes to the default button", 164, 1020, ModalScript::Key(Qt::Key_Return),
         platform::kIdOk},
        {"keypad Enter", 164, 0, ModalScript::Key(Qt::Key_Enter), platform::kIdOk},
        {"Escape", 164, 0, ModalScript::Key(Qt::Key_Escape), platform::kIdCancel},
        {"close box", 164, 0, ModalScript::CloseBox(), platform::kIdCancel},
        {"Enter in a list with no default button is command 1", 102, 1022, ModalScript::Key(Qt::Key_Return),
         platform::kIdOk},
        {"Escape in the main window", 102, 1022, ModalScript::Key(Qt::Key_Escape), platform::kIdCancel},
        {"close box of the main window", 102, 0, ModalScript::CloseBox(), platform::kIdCancel},
    };
    for (const EndCase& c : cases) {
        CDialog dialog(c.templateId);
        ASSERT_TRUE(dialog.Create());
        // The dialog is not shown yet, so this only records the choice; Qt gives the control the
        // focus once the window becomes active.
        if (c.focusId != 0)
            dialog.GetDlgItem(c.focusId)->setFocus();
        ModalScript script;
        script.Then(c.answer);
        const int result = script.RunModal(dialog);
        EXPECT_EQ(result, c.expected) << c.name;
        // The dialog object outlives its run, so ending it has to hide the window rather than rely
        // on destruction.
        EXPECT_FALSE(dialog.isVisible()) << c.name;
    }
}

TEST(DialogRunTest, EnterOnAFocusedPushButtonPressesItAndTheDialogStays)
{
    CDialog dialog(102);
    ASSERT_TRUE(dialog.Create());
    auto* sell = qobject_cast<QPushButton*>(dialog.GetDlgItem(1023));
    int presses = 0;
    QObject::connect(sell, &QPushButton::clicked, [&presses] { ++presses; });
    ModalScript script;
    // One answer sends both keys. Return has to press the button and leave the dialog visible, so
    // it is Escape that ends the run with kIdCancel, and the count stays at 1.
    script.Then([&](QWidget*) {
        sell->setFocus();
        QTest::keyClick(sell, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(sell, Qt::Key_Escape);
    });
    const int result = script.RunModal(dialog);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(result, platform::kIdCancel);
}

TEST(DialogRunTest, TheRunGivesTheNumberItEndedWith)
{
    CDialog dialog(129);
    ModalScript script;
    // The number belongs to neither OK nor Cancel, so it shows that done() passes its argument
    // through unchanged. Create was not called before this run.
    script.Then([&](QWidget*) { dialog.done(42); });
    const int result = script.RunModal(dialog);
    EXPECT_EQ(result, 42);
}

TEST(DialogRunTest, ADialogWithoutParentIsOwnedByTheMainWindow)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    main.show();
    platform::SetMainWindow(&main);
    CDialog info(129);
    ModalScript script;
    script.Then(ModalScript::Key(Qt::Key_Escape));
    script.RunModal(info);
    // Reset before the assertions: a failed ASSERT returns at once, and the global pointer would
    // then outlive the local dialog it points to.
    platform::SetMainWindow(nullptr);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].owner, &main);
    EXPECT_EQ(script.Seen()[0].caption, QStringLiteral("Информация о компании"));
}

TEST(DialogRunTest, TheMainWindowIsNotItsOwnOwner)
{
    CDialog main(102);
    // Here the registered main window is itself the dialog being run. Taking it as the default
    // owner would make it its own parent, so the run has to leave it without one.
    platform::SetMainWindow(&main);
    ModalScript script;
    script.Then(ModalScript::Key(Qt::Key_Escape));
    script.RunModal(main);
    platform::SetMainWindow(nullptr);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].owner, nullptr);
    EXPECT_TRUE(main.isWindow());
}

}  // namespace
