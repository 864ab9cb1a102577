// The modelled classic frame: outer rectangle and client area of top-level windows.
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/WindowFrame.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"

namespace {

using namespace style;

// Sizes of the QWidget are client sizes, while GetWindowRect and MoveWindow work with the outer
// rectangle. A caption adds 19 to the top: 23 against 4 for a thick frame.
TEST(WindowFrameTest, TheFrameFollowsTheBorderAndTheCaption)
{
    // A client area of 100 x 50 at (7, 9); the frame's left, top, right and bottom.
    const std::pair<std::uint32_t, QMargins> cases[] = {
        {WS_POPUP | WS_CAPTION | WS_THICKFRAME, {4, 23, 4, 4}},
        {WS_POPUP | WS_CAPTION | DS_MODALFRAME, {3, 22, 3, 3}},
        {WS_POPUP | WS_THICKFRAME, {4, 4, 4, 4}},
        {WS_POPUP | WS_BORDER, {3, 3, 3, 3}},
    };
    for (const auto& [windowStyle, frame] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << windowStyle);
        QWidget window;
        platform::SetWindowStyle(&window, windowStyle);
        window.move(7, 9);
        window.resize(100, 50);
        // The position is the outer corner and only the size grows. For the first case the outer
        // rectangle is 108 x 77 at (7, 9).
        const QRect outer(7, 9, 100 + frame.left() + frame.right(), 50 + frame.top() + frame.bottom());
        EXPECT_EQ(platform::GetWindowRect(&window), outer);

        // The way back: MoveWindow takes the frame off again, so a pure shift by (20, 30) leaves
        // the client size alone.
        platform::MoveWindow(&window, outer.translated(20, 30));
        EXPECT_EQ(window.pos(), QPoint(27, 39));
        EXPECT_EQ(window.size(), QSize(100, 50));
    }
}

TEST(WindowFrameTest, TheMainWindowsOuterRectangleHoldsItsClientArea)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    platform::MoveWindow(&main, QRect(10, 10, 685, 605));
    // The thick frame with caption takes 4 + 4 from the width and 23 + 4 from the height: 685 - 8
    // = 677 and 605 - 27 = 578.
    EXPECT_EQ(main.size(), QSize(677, 578));
    EXPECT_EQ(platform::GetWindowRect(&main), QRect(10, 10, 685, 605));
    main.show();
    EXPECT_EQ(platform::GetWindowRect(&main), QRect(10, 10, 685, 605)) << "showing keeps it";

    // The player drags the frame: the outer rectangle follows the client area.
    main.resize(700, 600);
    EXPECT_EQ(platform::GetWindowRect(&main), QRect(10, 10, 708, 627));
}

TEST(WindowFrameTest, ADialogFrameIsThinner)
{
    CDialog fortune(164);
    ASSERT_TRUE(fortune.Create());
    const QSize client = fortune.size();
    // The modal frame with caption: 3 + 3 = 6 across and 22 + 3 = 25 down.
    EXPECT_EQ(platform::GetWindowRect(&fortune).size(), client + QSize(6, 25));
}

TEST(WindowFrameTest, AControlMovesInItsParentsClientArea)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    platform::MoveWindow(&main, QRect(10, 10, 685, 605));
    main.show();
    QWidget* list = main.GetDlgItem(1022);
    // A child has no modelled frame: the rectangle becomes its geometry unchanged, in the parent's
    // coordinates, whereas GetWindowRect answers in screen coordinates.
    platform::MoveWindow(list, QRect(118, 123, 240, 150));
    EXPECT_EQ(list->geometry(), QRect(118, 123, 240, 150));
    EXPECT_EQ(platform::GetWindowRect(list), QRect(main.mapToGlobal(QPoint(118, 123)), QSize(240, 150)));
}

}  // namespace
