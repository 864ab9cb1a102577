// The default push button's look follows the focus as the platform's dialog manager moves it: a
// focused push button has it; with the focus elsewhere the template's default button has it.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/WindowProperties.h"

namespace {

std::vector<int> DefaultButtonIds(const CDialog& dialog)
{
    std::vector<int> ids;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->isDefault())
            ids.push_back(platform::GetDlgCtrlID(button));
    }
    return ids;
}

struct FocusStep {
    int focusId;                // where the focus is, first as the dialog opens, then after each Tab
    std::vector<int> defaults;  // the buttons that show the default look there
};

struct TabCase {
    const char* name;
    int templateId;
    std::vector<FocusStep> steps;
};

TEST(DefaultButtonTest, TabCarriesTheDefaultLookAsThePlatformDoes)
{
    const TabCase cases[] = {
        {"the card dialog's угу keeps it while its text box has the focus", 164, {{1, {1}}, {1020, {1}}, {1, {1}}}},
        {"the main window, which has no default button, shows it only on a focused button",
         102,
         {{1022, {}}, {1023, {1023}}, {1024, {1024}}, {1025, {1025}}, {1026, {1026}}, {1022, {}}}},
    };
    for (const TabCase& c : cases) {
        CDialog dialog(c.templateId);
        ASSERT_TRUE(dialog.Create());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            if (i > 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const FocusStep& step = c.steps[i];
            ASSERT_EQ(platform::GetDlgCtrlID(QApplication::focusWidget()), step.focusId) << c.name << ", step " << i;
            EXPECT_EQ(DefaultButtonIds(dialog), step.defaults) << c.name << ", focus on " << step.focusId;
        }
    }
}

TEST(DefaultButtonTest, AClickThatFocusesAButtonMovesItToo)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    // The main window places its controls itself: two of them where it puts them.
    main.GetDlgItem(1025)->setGeometry(118, 278, 110, 20);
    main.GetDlgItem(1022)->setGeometry(118, 123, 240, 150);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QTest::mouseClick(main.GetDlgItem(1025), Qt::LeftButton);
    EXPECT_EQ(DefaultButtonIds(main), std::vector<int>{1025});
    QTest::mouseClick(main.GetDlgItem(1022), Qt::LeftButton, {}, QPoint(20, 40));
    EXPECT_EQ(QApplication::focusWidget(), main.GetDlgItem(1022));
    EXPECT_EQ(DefaultButtonIds(main), std::vector<int>{});
}

TEST(DefaultButtonTest, ADialogThatIsNotActiveKeepsItsDefaultButton)
{
    CDialog main(102);
    CDialog fortune(164);
    ASSERT_TRUE(main.Create() && fortune.Create());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.GetDlgItem(1024)->setFocus(Qt::TabFocusReason);
    fortune.show();
    fortune.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fortune));
    EXPECT_EQ(DefaultButtonIds(main), std::vector<int>{1024}) << "the focus that main keeps for its return";
    EXPECT_EQ(DefaultButtonIds(fortune), std::vector<int>{1});
}

}  // namespace
