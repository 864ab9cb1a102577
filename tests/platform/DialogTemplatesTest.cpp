// The dialog templates as data: the numbers that exist, and the rules the main window and the
// card dialogs' templates follow.
#include <QRect>
#include <gtest/gtest.h>

#include "res/DialogTemplate.h"

namespace {

using namespace style;

// Reads the templates as plain data, without building a widget. The first test establishes which
// numbers give a template and which give null; the others dereference the result of
// LoadDialogTemplate at once and so depend on 102, 163 and 164 being among the valid ones. They
// then walk the control lists by index, which makes the order of controls part of what is checked.
TEST(DialogTemplatesTest, OnlyTheFiveNumbersHoldATemplate)
{
    for (int number : {100, 102, 129, 163, 164}) {
        const DialogTemplate* form = LoadDialogTemplate(number);
        ASSERT_NE(form, nullptr) << number;
        EXPECT_EQ(form->id, number);
        EXPECT_STREQ(form->font, "MS Sans Serif");
        EXPECT_EQ(form->pointSize, 8);
    }
    // Neighbours of valid numbers, and both ends of the 16-bit range.
    for (int number : {0, 101, 128, 130, 165, 0xFFFF})
        EXPECT_EQ(LoadDialogTemplate(number), nullptr) << number;
}

TEST(DialogTemplatesTest, TheMainWindowsControlsStandInIdOrderAndOnlyTheListAndTheFourButtonsAreTabStops)
{
    const DialogTemplate& main = *LoadDialogTemplate(102);
    ASSERT_EQ(main.controls.size(), 16u);
    for (std::size_t i = 0; i < main.controls.size(); ++i) {
        const DialogControl& control = main.controls[i];
        // Sixteen controls run from 1011 to 1011 + 15 = 1026, so index 11 is the list, 1022, and
        // the last four are the buttons.
        EXPECT_EQ(control.id, 1011 + static_cast<int>(i));
        const bool tabStop = control.id == 1022 || (control.id >= 1023 && control.id <= 1026);
        EXPECT_EQ((control.style & WS_TABSTOP) != 0, tabStop) << control.id;
        // The window places them itself.
        EXPECT_EQ(QRect(control.x, control.y, control.cx, control.cy), QRect()) << control.id;
    }
    // The mask includes WS_MAXIMIZEBOX and the expected value does not, so the comparison also
    // requires that bit to be clear.
    EXPECT_EQ(main.style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), WS_THICKFRAME | WS_MINIMIZEBOX);
    EXPECT_NE(main.exStyle & WS_EX_APPWINDOW, 0u);
}

TEST(DialogTemplatesTest, FortuneAndLotteryDifferOnlyInTheirCaptions)
{
    const DialogTemplate& fortune = *LoadDialogTemplate(164);
    const DialogTemplate& lottery = *LoadDialogTemplate(163);
    EXPECT_STREQ(fortune.caption, "Фортуна");
    EXPECT_STREQ(lottery.caption, "Лотерея");
    EXPECT_EQ(fortune.cx, lottery.cx);
    EXPECT_EQ(fortune.cy, lottery.cy);
    EXPECT_EQ(fortune.style, lottery.style);
    ASSERT_EQ(fortune.controls.size(), lottery.controls.size());
    for (std::size_t i = 0; i < fortune.controls.size(); ++i) {
        const DialogControl& a = fortune.controls[i];
        const DialogControl& b = lottery.controls[i];
        // The text is left out of the tuples because a C string in them would be compared by
        // address; it has its own comparison by content below.
        EXPECT_EQ(std::tie(a.id, a.kind, a.x, a.y, a.cx, a.cy, a.style, a.exStyle),
                  std::tie(b.id, b.kind, b.x, b.y, b.cx, b.cy, b.style, b.exStyle));
        EXPECT_STREQ(a.text, b.text);
    }
}

}  // namespace
