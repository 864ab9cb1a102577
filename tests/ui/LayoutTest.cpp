// The main window's layout: its place and size, every control's rectangle, the board's squares,
// chips and markers; and resizing moves nothing.
#include <QLabel>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "QtPrinting.h"
#include "board/BoardGeometry.h"
#include "board/BoardPicture.h"
#include "board/BoardWidget.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "game/Game.h"
#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/WindowFrame.h"

namespace {

// A chip's rectangle in its square's own coordinates, as the chip table gives it.
QRect InSquare(const CChip& chip)
{
    // Takes the parent square's top-left corner off the chip's position, so a chip at (43, 8) on a
    // square at (3, 3) gives (40, 5). The chip must have a parent picture, since it is
    // dereferenced here.
    return chip.Rect().translated(-chip.ParentPicture()->Rect().topLeft());
}

struct ControlPlace {
    int id;
    // x, y, width and height, relative to the control's parent, because the tests compare it with
    // geometry().
    QRect rect;
};

// The layout table, in client pixels.
const ControlPlace kLayout[] = {
    {1011, {3, 483, 669, 90}},   {1012, {483, 3, 160, 130}},  {1013, {493, 23, 64, 64}},
    {1014, {568, 23, 64, 64}},   {1015, {533, 98, 60, 20}},   {1016, {483, 143, 160, 50}},
    {1019, {483, 193, 160, 50}}, {1017, {493, 158, 140, 15}}, {1018, {493, 173, 140, 15}},
    {1020, {493, 208, 140, 15}}, {1021, {493, 223, 140, 15}}, {1022, {118, 123, 240, 150}},
    {1025, {118, 278, 110, 20}}, {1026, {248, 278, 110, 20}}, {1023, {118, 303, 110, 20}},
    {1024, {248, 303, 110, 20}},
};

using LayoutTest = MainWindowFixture;

TEST_F(LayoutTest, TheWindowStandsAtTenTenWithItsOuterSizeAndClientArea)
{
    // The outer rectangle counts the frame and size() does not: the frame takes 685 - 677 = 8
    // pixels of width and 605 - 578 = 27 of height.
    EXPECT_EQ(platform::GetWindowRect(&m_dialog), QRect(10, 10, 685, 605));
    EXPECT_EQ(m_dialog.size(), QSize(677, 578));
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Компьютерная Зальвора"));
}

TEST_F(LayoutTest, EveryControlStandsAtItsRectangle)
{
    for (const ControlPlace& place : kLayout)
        EXPECT_EQ(Control(place.id)->geometry(), place.rect) << place.id;
}

TEST_F(LayoutTest, TheSquaresTileTheRing)
{
    // A few worked rectangles, then every square where the board's table puts it.
    const std::pair<int, QRect> worked[] = {
        {0, {3, 3, 100, 100}},   {1, {103, 3, 30, 100}},  {10, {373, 3, 100, 100}},
        {11, {373, 103, 100, 30}}, {21, {343, 373, 30, 100}}, {29, {103, 373, 30, 100}},
        {31, {3, 343, 100, 30}},  {39, {3, 103, 100, 30}},
    };
    // These literal rectangles check the table itself, which the loop below takes as given. Nine
    // squares of 30 fill a side between corners: 103 + 9 * 30 = 373.
    for (const auto& [index, rect] : worked)
        EXPECT_EQ(Square(index)->Rect(), rect) << index;
    for (int i = 0; i < kSquareCount; ++i) {
        ASSERT_NE(Square(i), nullptr) << i;
        EXPECT_EQ(Square(i)->Rect(), SquareRect(static_cast<std::uint8_t>(i))) << i;
        EXPECT_EQ(Square(i)->Board(), Board());
        // A square lies directly on the board, while a chip has its square as parent.
        EXPECT_EQ(Square(i)->ParentPicture(), nullptr);
        EXPECT_EQ(Square(i)->Id(), 66600u + static_cast<unsigned>(i));
    }
}

TEST_F(LayoutTest, EachSquareCarriesBothPlayersChipsAtTheirPlaces)
{
    for (int i = 0; i < kSquareCount; ++i) {
        for (int player : {1, 2}) {
            CChip* chip = Chip(player, i);
            ASSERT_NE(chip, nullptr) << player << "/" << i;
            EXPECT_EQ(chip->ParentPicture(), Square(i));
            // ChipRect works from the square's size alone, so its result is relative to the square
            // and the chip's own rectangle has to be converted first.
            EXPECT_EQ(InSquare(*chip), ChipRect(Square(i)->Rect().size(), static_cast<std::uint8_t>(i), player))
                << player << "/" << i;
            // Both players' chips on a square share this id, so the id alone does not tell them
            // apart.
            EXPECT_EQ(chip->Id(), 77700 + i);
        }
    }
    // Worked: a corner, a row square and a column square.
    EXPECT_EQ(InSquare(*Chip(1, 20)), QRect(40, 5, 20, 20));
    EXPECT_EQ(InSquare(*Chip(2, 20)), QRect(40, 30, 20, 20));
    // Along a row the 20-pixel chip is centred across the square's width of 30, (30 - 20) / 2 = 5;
    // in a column the same 5 is the y offset.
    EXPECT_EQ(InSquare(*Chip(2, 25)), QRect(5, 30, 20, 20));
    EXPECT_EQ(InSquare(*Chip(2, 15)), QRect(30, 5, 20, 20));
}

TEST_F(LayoutTest, OwnableSquaresHaveAMarkerOnTheirInnerEdge)
{
    for (int i = 0; i < kSquareCount; ++i) {
        const auto index = static_cast<std::uint8_t>(i);
        BoardPicture* marker = Marker(i);
        // Squares that cannot be bought have a null marker, so the loop must move on before the
        // checks that dereference it.
        if (!IsPurchasable(index)) {
            EXPECT_EQ(marker, nullptr) << i;
            continue;
        }
        ASSERT_NE(marker, nullptr) << i;
        EXPECT_EQ(marker->Rect(), ShopMarkerRect(index)) << i;
        EXPECT_EQ(marker->Board(), Board());
        EXPECT_EQ(marker->ParentPicture(), nullptr);
    }
    // Square 5 starts at x = 103 + 4 * 30 = 223, and (30 - 11) / 2 = 9 centres the marker at 232.
    // Its y of 103 is the first pixel below the square, towards the interior.
    EXPECT_EQ(Marker(5)->Rect(), QRect(232, 103, 11, 11));
    EXPECT_EQ(Marker(11)->Rect(), QRect(362, 112, 11, 11));
    EXPECT_EQ(Marker(29)->Rect(), QRect(112, 362, 11, 11));
    EXPECT_EQ(Marker(31)->Rect(), QRect(103, 352, 11, 11));
}

TEST_F(LayoutTest, TheBoardIsOneWidgetShapedAsTheRingAroundTheControlsInside)
{
    EXPECT_EQ(Board()->geometry(), QRect(3, 3, 470, 470));
    // The controls inside the ring take their own clicks all over, whatever lies beneath them.
    for (int id : {1022, 1023, 1024, 1025, 1026}) {
        const QRect rect = Control(id)->geometry();
        // QRect's right and bottom corners are its last pixels inside, so all five points belong
        // to the control.
        for (const QPoint point : {rect.center(), rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
            QWidget* at = m_dialog.childAt(point);
            // childAt returns the deepest widget, which may be a child of the control, so a
            // descendant counts as well.
            EXPECT_TRUE(at == Control(id) || Control(id)->isAncestorOf(at)) << id << " at " << point.x() << "," << point.y();
        }
    }
    // This point is within the board's bounding rectangle, yet no widget may be found there: the
    // board's shape has to leave the middle out.
    EXPECT_EQ(m_dialog.childAt(QPoint(200, 345)), nullptr) << "the ground inside the ring";
    EXPECT_EQ(m_dialog.childAt(Square(7)->Rect().center()), Board());
    // The marker lies outside its square's rectangle, so the board's shape must cover the markers
    // too.
    EXPECT_EQ(m_dialog.childAt(Marker(7)->Rect().center()), Board());
}

TEST_F(LayoutTest, TheHoldingsPanelAndTheRightPanelCoverNoSquare)
{
    const QRect interior(103, 103, 270, 270);
    for (int id : {1022, 1023, 1024, 1025, 1026})
        EXPECT_TRUE(interior.contains(Control(id)->geometry())) << id;
    for (int id : {1012, 1016, 1019}) {
        for (int i = 0; i < kSquareCount; ++i)
            EXPECT_FALSE(Control(id)->geometry().intersects(Square(i)->Rect())) << id << " over " << i;
    }
}

TEST_F(LayoutTest, ResizingTheWindowMovesNothing)
{
    m_dialog.resize(900, 700);
    for (const ControlPlace& place : kLayout)
        EXPECT_EQ(Control(place.id)->geometry(), place.rect) << place.id;
    for (int i = 0; i < kSquareCount; ++i)
        EXPECT_EQ(Square(i)->Rect(), SquareRect(static_cast<std::uint8_t>(i))) << i;
    // Now smaller than the layout: at a height of 200 the control at y = 483 would be below the
    // view, but its geometry must stay the same.
    m_dialog.resize(300, 200);
    EXPECT_EQ(Control(1011)->geometry(), QRect(3, 483, 669, 90));
}

}  // namespace
