// The board widget: what it draws and repaints, where its clicks and keys go, and what
// assistive technology reads of it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "AccessibleBus.h"
#include "BoardFixture.h"
#include "board/BoardGeometry.h"
#include "board/CChip.h"

namespace {

using testpictures::Board;
using testpictures::DressedBoard;
using testpictures::GroundWindow;

// A board that records the parts it is asked to draw.
class PaintRecordingBoard : public BoardWidget {
public:
    using BoardWidget::BoardWidget;
    // Adds up over several paint events, in the board's own coordinates, until a test clears it.
    QRegion painted;

protected:
    // Notes the region first and then lets BoardWidget draw as usual, so recording does not alter
    // the picture.
    void paintEvent(QPaintEvent* event) override
    {
        painted += event->region();
        BoardWidget::paintEvent(event);
    }
};

TEST(BoardDrawing, DrawsAgainOnlyTheRectangleOfThePictureThatChanged)
{
    GroundWindow window(QSize(476, 476));
    auto* board = new PaintRecordingBoard(&window);
    board->show();
    SquareRecord record;
    board->AddSquare(record, 25);
    CChip* chip = board->AddChip(25, 2);
    BoardPicture* marker = board->AddMarker(25);
    const QImage other = testpictures::Gradient(11, 11);
    // The board's first drawing, whole.
    QTest::qWait(50);
    // Returns what one change causes to be redrawn, in window coordinates. The order matters:
    // repaints still waiting are drawn first and then forgotten, so that after the change the
    // second processEvents leaves nothing else in the record. The shift by the board's position
    // makes the region comparable with ShopMarkerRect and Rect().
    const auto paintedAfter = [&](const std::function<void()>& change) {
        QCoreApplication::processEvents();
        board->painted = QRegion();
        change();
        QCoreApplication::processEvents();
        return board->painted.translated(board->pos());
    };

    // Compares whole regions, so a repaint that is one pixel too large fails just as one that is
    // too small.
    EXPECT_EQ(paintedAfter([&] { marker->SetBitmap(other); }), QRegion(ShopMarkerRect(25)));
    EXPECT_EQ(paintedAfter([&] { chip->SetVisible(false); }), QRegion(chip->Rect()));
    // The chip is hidden already, so setting the same state must cause no repaint at all.
    EXPECT_EQ(paintedAfter([&] { chip->SetVisible(false); }), QRegion()) << "hidden again";
    EXPECT_EQ(paintedAfter([&] { chip->SetVisible(true); }), QRegion(chip->Rect()));
}

// A ground window that counts the presses that reach it past the board.
class PressCountingWindow : public GroundWindow {
public:
    PressCountingWindow()
        : GroundWindow(QSize(476, 476))
    {
    }
    int presses = 0;
    int doubleClicks = 0;

protected:
    // Qt passes a mouse event to the parent when the child ignores it, so presses the board leaves
    // alone arrive here, as do those on ground it does not cover. The base class is not called;
    // counting is all the window does with them.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    // Counted apart from presses, because Qt delivers the second press of a double click as an
    // event of its own type.
    void mouseDoubleClickEvent(QMouseEvent*) override { ++doubleClicks; }
};

TEST(BoardMouse, APressOnASquareIsItsClickAndEverythingElseGoesToTheWindow)
{
    PressCountingWindow window;
    auto* board = new BoardWidget(&window);
    board->show();
    std::array<SquareRecord, 40> records{};
    for (std::uint8_t i = 0; i < 40; ++i)
        board->AddSquare(records[i], i);
    BoardPicture* marker = board->AddMarker(6);
    marker->SetBitmap(testpictures::Gradient(11, 11));
    QCoreApplication::processEvents();
    QSignalSpy requests(board, &BoardWidget::infoRequested);
    // Clicks go to the native window rather than to the board, so Qt itself chooses the receiver
    // and the board's shape takes part in the test.
    QWindow* handle = window.windowHandle();
    const QPoint onSquare = SquareRect(6).center();
    // Below the top row, between the markers of squares 5 and 6.
    const QPoint betweenMarkers(ShopMarkerRect(5).right() + 5, ShopMarkerRect(5).center().y());

    // A press, then how often square 6 must ask for its information and how many presses and
    // double clicks must reach the window.
    struct Case {
        const char* name;
        std::function<void()> press;
        int clicks;
        int windowPresses;
        int windowDoubleClicks;
    };
    const Case cases[] = {
        {"left button on the square", [&] { QTest::mouseClick(handle, Qt::LeftButton, {}, onSquare); }, 1, 0, 0},
        {"right button on the square", [&] { QTest::mouseClick(handle, Qt::RightButton, {}, onSquare); }, 0, 1, 0},
        // The second press of a double click is no second click, and reaches no one.
        {"a double click", [&] { QTest::mouseDClick(handle, Qt::LeftButton, {}, onSquare); }, 1, 0, 0},
        {"the marker, which lets the mouse through",
         [&] { QTest::mouseClick(handle, Qt::LeftButton, {}, ShopMarkerRect(6).center()); }, 0, 1, 0},
        {"the ground inside the ring", [&] { QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(240, 240)); }, 0, 1, 0},
        {"the ground between two markers", [&] { QTest::mouseClick(handle, Qt::LeftButton, {}, betweenMarkers); }, 0, 1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spy and both counters last through all the cases, so each case starts by clearing
        // them.
        requests.clear();
        window.presses = window.doubleClicks = 0;
        c.press();
        EXPECT_EQ(testpictures::Board::RequestsFor(requests, 6), c.clicks);
        // Together with the count for square 6, an equal total shows that no other square sent a
        // request.
        EXPECT_EQ(requests.count(), c.clicks) << "no other square's";
        EXPECT_EQ(window.presses, c.windowPresses);
        EXPECT_EQ(window.doubleClicks, c.windowDoubleClicks);
    }
    // The board's shape is the band of the ring and the markers: inside, the window's own controls.
    EXPECT_EQ(window.childAt(QPoint(240, 240)), nullptr);
    // The two extreme pixels of the interior, (114, 114) and (361, 361), are outside the board's
    // shape.
    EXPECT_EQ(window.childAt(BoardInterior().topLeft()), nullptr);
    EXPECT_EQ(window.childAt(BoardInterior().bottomRight()), nullptr);
    // One step outwards, (113, 113) is in the marker band and belongs to the board again.
    EXPECT_EQ(window.childAt(BoardInterior().topLeft() - QPoint(1, 1)), board);
    EXPECT_EQ(window.childAt(onSquare), board);
    EXPECT_EQ(window.childAt(ShopMarkerRect(6).center()), board);
    // The board covers this point at x = 242 + 5 = 247, before the marker of 6 begins at 262, and
    // yet the click there went to the window. Covering a point and taking its click are separate
    // matters.
    EXPECT_EQ(window.childAt(betweenMarkers), board);
}

// SquareIndexAt has to be the inverse of SquareRect. The first and last pixel of a rectangle are
// tried, as an error of one at a shared edge would give the neighbour.
TEST(BoardGeometryLookUp, APointFindsTheSquareOfTheTable)
{
    for (std::uint8_t i = 0; i < 40; ++i) {
        const QRect rect = SquareRect(i);
        EXPECT_EQ(SquareIndexAt(rect.topLeft()), i);
        EXPECT_EQ(SquareIndexAt(rect.bottomRight()), i);
    }
    // Corner 0 ends at (102, 102), so this is the first interior pixel diagonally beyond it.
    EXPECT_EQ(SquareIndexAt(QPoint(103, 103)), -1) << "the interior";
    EXPECT_EQ(SquareIndexAt(QPoint(2, 50)), -1) << "left of the board";
    // The board spans x = 3 to 472, so 473 is the first column beyond it.
    EXPECT_EQ(SquareIndexAt(QPoint(473, 50)), -1) << "right of the board";
    EXPECT_EQ(BoardRect(), QRect(3, 3, 470, 470));
}

TEST(BoardKeys, TheArrowsGoRoundTheRingInTheOrderOfPlay)
{
    Board board;
    // Qt gives a widget the keyboard focus only in an active window, so activation has to be
    // waited for before setFocus can show in hasFocus.
    board.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&board.Window()));
    board.Widget().setFocus();
    ASSERT_TRUE(board.Widget().hasFocus());
    // Forward and back by any of the two keys of each way, wrapping at the start, on every side.
    struct Case {
        Qt::Key key;
        int from;
        int to;
    };
    const Case cases[] = {
        {Qt::Key_Right, 0, 1},  {Qt::Key_Down, 0, 1},   {Qt::Key_Left, 0, 39}, {Qt::Key_Up, 0, 39},
        {Qt::Key_Right, 9, 10}, {Qt::Key_Down, 15, 16}, {Qt::Key_Left, 25, 24}, {Qt::Key_Up, 35, 34},
        {Qt::Key_Right, 39, 0}, {Qt::Key_Down, 39, 0},  {Qt::Key_Home, 27, 0}, {Qt::Key_End, 3, 39},
        {Qt::Key_Home, 0, 0},   {Qt::Key_End, 39, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " key " << c.key);
        // Sets the start for each case, so no case depends on where the one before it ended.
        board.Widget().SetFocusSquare(static_cast<std::uint8_t>(c.from));
        // Built and sent by hand so that its accepted flag can be read afterwards. A key event
        // starts out accepted, and a widget that does not want it clears the flag.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QCoreApplication::sendEvent(&board.Widget(), &press);
        EXPECT_TRUE(press.isAccepted());
        EXPECT_EQ(board.Widget().FocusSquare(), c.to);
    }
    // Once round the ring with Right alone.
    board.Widget().SetFocusSquare(0);
    // Forty steps pass 39 and wrap once, which ends on the starting square.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&board.Widget(), Qt::Key_Right);
    EXPECT_EQ(board.Widget().FocusSquare(), 0);
}

TEST(BoardKeys, EnterOnASquareWithoutInformationOpensNothingAndSaysSo)
{
    Board board;
    board.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&board.Window()));
    board.Widget().setFocus();
    QSignalSpy none(&board.Widget(), &BoardWidget::noInformation);
    for (const int index : {0, 3, 10, 13, 17, 20, 30}) {
        // This spy is new for each square and counts from 0, whereas the one on noInformation
        // lives through the loop and is emptied by takeFirst below.
        QSignalSpy info(&board.Widget(), &BoardWidget::infoRequested);
        board.Widget().SetFocusSquare(static_cast<std::uint8_t>(index));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&board.Widget(), &press);
        EXPECT_TRUE(press.isAccepted()) << index << ": Enter does not reach the window";
        EXPECT_EQ(info.count(), 0) << index;
        ASSERT_EQ(none.count(), 1) << index;
        // Taking the signal out checks its square and also keeps the count at 1 for the next one.
        EXPECT_EQ(none.takeFirst().at(0).value<std::uint8_t>(), index);
    }
}

TEST(BoardKeys, EnterAndSpaceClickTheFramedSquare)
{
    Board board;
    board.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&board.Window()));
    board.Widget().setFocus();
    // The frame starts on square 0, so six steps bring it to 6, the square counted below.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&board.Widget(), Qt::Key_Right);
    QSignalSpy requests(&board.Widget(), &BoardWidget::infoRequested);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // The Enter key of the number pad carries the keypad modifier, so it is sent with it; a
        // handler that insists on no modifiers would miss that key.
        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(&board.Widget(), &press);
        EXPECT_TRUE(press.isAccepted()) << "taken, so that Enter does not reach the window";
    }
    EXPECT_EQ(testpictures::Board::RequestsFor(requests, 6), 3);
    EXPECT_EQ(requests.count(), 3);
    // Escape is the window's.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&board.Widget(), &escape);
    // Left unaccepted, the key can travel on to the parent window.
    EXPECT_FALSE(escape.isAccepted());
}

TEST(BoardKeys, TheFocusFrameIsDrawnOnTheFramedSquareOnlyWhileTheBoardHasTheFocus)
{
    DressedBoard dressed;
    BoardWidget& widget = dressed.board.Widget();
    dressed.board.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dressed.board.Window()));
    // Taken before the board gets the focus, as the reference for both comparisons: with the
    // frame, and after the focus is gone.
    const QImage without = testpictures::Grab(dressed.board.Window());
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_Right);
    QTest::keyClick(&widget, Qt::Key_Right);
    const QImage with = testpictures::Grab(dressed.board.Window());
    // Only the border of square 2 changed, none of its picture.
    const QRect square = SquareRect(2);
    // The square's picture is smaller than the square, and the strip left around it is where the
    // frame may be drawn.
    const QRect picture = dressed.board.Square(2).BitmapRect();
    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            ++changed;
            EXPECT_TRUE(square.contains(x, y) && !picture.contains(x, y)) << x << ", " << y;
        }
    }
    // The loop above would also pass if nothing had changed, so this demands that a frame was
    // really drawn.
    EXPECT_GT(changed, 50);
    widget.clearFocus();
    // Without the focus the whole image must return to the reference, even though the framed
    // square has moved from 0 to 2.
    EXPECT_TRUE(testpictures::Grab(dressed.board.Window()) == without);
}

TEST(BoardAccessibility, ReadsAsAPaneOfSquaresWithTheirChipsThenMarkers)
{
    DressedBoard dressed;
    BoardWidget& widget = dressed.board.Widget();
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(&widget);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->role(), QAccessible::Pane);
    EXPECT_EQ(pane->text(QAccessible::Name), QStringLiteral("Игровое поле"));
    // 40 squares and then the 6 markers of DressedBoard. Chips are not counted here, because they
    // are children of their squares.
    ASSERT_EQ(pane->childCount(), 46);
    for (int i = 0; i < 46; ++i) {
        QAccessibleInterface* child = pane->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->object(), widget.Pictures()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(pane->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), pane);
        EXPECT_EQ(child, pane->child(i)) << "one interface for each picture";
    }
    // Accessible rectangles and childAt use screen coordinates, while SquareRect counts from the
    // window, so this offset joins the two.
    const QPoint origin = dressed.board.Window().mapToGlobal(QPoint(0, 0));

    QAccessibleInterface* square = pane->child(5);
    EXPECT_EQ(square->role(), QAccessible::Graphic);
    EXPECT_EQ(square->rect(), SquareRect(5).translated(origin));
    ASSERT_NE(square->actionInterface(), nullptr);
    EXPECT_EQ(square->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Both chips are listed, although DressedBoard hides player 2's on square 5: hiding changes a
    // chip's state, not the tree.
    ASSERT_EQ(square->childCount(), 2);
    QAccessibleInterface* shownChip = square->child(0);
    QAccessibleInterface* hiddenChip = square->child(1);
    // A picture, not a label: a screen reader reads a window's loose labels again each time the
    // window comes back.
    EXPECT_EQ(shownChip->role(), QAccessible::Graphic);
    EXPECT_EQ(shownChip->text(QAccessible::Name), QStringLiteral("Фишка игрока 1"));
    EXPECT_FALSE(shownChip->state().invisible);
    EXPECT_EQ(shownChip->rect().size(), QSize(20, 20));
    EXPECT_TRUE(hiddenChip->state().invisible);
    EXPECT_EQ(hiddenChip->rect(), QRect()) << "a window off the screen has no rectangle";
    EXPECT_EQ(square->childAt(shownChip->rect().center().x(), shownChip->rect().center().y()), shownChip);

    // Markers follow the squares in the order they were added: child 40 is the shown one of square
    // 1, child 45 the hidden one of square 39.
    QAccessibleInterface* shownMarker = pane->child(40);
    QAccessibleInterface* hiddenMarker = pane->child(45);
    EXPECT_EQ(shownMarker->role(), QAccessible::Graphic);
    // A marker may have no action interface or an empty one; either way nothing can be pressed.
    EXPECT_TRUE(shownMarker->actionInterface() == nullptr || shownMarker->actionInterface()->actionNames().isEmpty());
    EXPECT_FALSE(shownMarker->state().invisible);
    EXPECT_TRUE(hiddenMarker->state().invisible);
    EXPECT_EQ(pane->childAt(SquareRect(7).center().x() + origin.x(), SquareRect(7).center().y() + origin.y()), pane->child(7));

    // The framed square is the pane's focus while it has the focus.
    EXPECT_EQ(pane->focusChild(), nullptr);
    dressed.board.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dressed.board.Window()));
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_Right);
    // The frame moves from 0 to 1 with the key, and the pane's focus child has to follow it.
    EXPECT_EQ(pane->focusChild(), pane->child(1));
    EXPECT_TRUE(pane->child(1)->state().focused);
    EXPECT_TRUE(pane->child(1)->state().focusable);
    EXPECT_FALSE(pane->child(0)->state().focused);
}

TEST(BoardAccessibility, ASquaresPressReturnsBeforeItsClick)
{
    Board board;
    QAccessibleInterface* square = bus::InterfaceOf(&board.Square(9));
    ASSERT_NE(square, nullptr);
    QSignalSpy requested(&board.Widget(), &BoardWidget::infoRequested);
    // The press is carried out later from the event loop: no request has been sent when doAction
    // returns, and one arrives once events are processed. The caller is thus not held up by
    // whatever answers the click.
    square->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(requested.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(requested.count(), 1);
    // A disabled board offers no press.
    board.Widget().setEnabled(false);
    // The square is not disabled itself; it has to take the state from its board.
    EXPECT_TRUE(square->state().disabled);
    EXPECT_TRUE(square->actionInterface()->actionNames().isEmpty());
}

}  // namespace
