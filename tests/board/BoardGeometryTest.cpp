// Where the squares, chips and shop markers lie, and which pictures squares and dice show.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "board/BoardGeometry.h"
#include "res/Resources.h"

namespace {

// Indices run from 0 to 39, clockwise from the top-left corner, so (i + 1) % kSquares is the next
// square and 39 leads back to 0.
constexpr int kSquares = 40;
// The ten squares nobody can own: the corners, taxes, luck and lottery.
const std::set<int> kNotOwnable{0, 3, 10, 13, 17, 20, 22, 30, 33, 37};

// Rectangles as the board's tables write them: (left, top) - (right, bottom), right and bottom
// outside the rectangle.
struct Edges {
    int left, top, right, bottom;
};

// Adds the width and height because QRect::right() and bottom() name the last pixel inside. For a
// 100 by 100 rectangle at (3, 3) this gives 103, where right() would give 102.
Edges EdgesOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

bool IsCorner(int index)
{
    return index % 10 == 0;
}

// True for 11 to 19 and 31 to 39, the squares lying on their side, 100 wide and 30 high. The
// second range has no upper bound, so callers must keep the index below 40.
bool IsColumn(int index)
{
    return (index > 10 && index < 20) || index > 30;
}

// --- Squares -------------------------------------------------------------------------------

TEST(SquareRect, GivesTheWorkedRectangles)
{
    struct Case {
        int index;
        Edges expected;
    };
    // The corners and the first and last square of each side. Corners are 100 by 100 and the nine
    // squares between them 30 wide, so the top row runs 3, 103, then 9 * 30 further to 373, then
    // 473.
    const Case cases[] = {
        {0, {3, 3, 103, 103}},     {1, {103, 3, 133, 103}},   {9, {343, 3, 373, 103}},
        {10, {373, 3, 473, 103}},  {11, {373, 103, 473, 133}}, {19, {373, 343, 473, 373}},
        {20, {373, 373, 473, 473}}, {21, {343, 373, 373, 473}}, {29, {103, 373, 133, 473}},
        {30, {3, 373, 103, 473}},  {31, {3, 343, 103, 373}},  {39, {3, 103, 103, 133}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const Edges got = EdgesOf(SquareRect(static_cast<std::uint8_t>(c.index)));
        EXPECT_EQ(got.left, c.expected.left);
        EXPECT_EQ(got.top, c.expected.top);
        EXPECT_EQ(got.right, c.expected.right);
        EXPECT_EQ(got.bottom, c.expected.bottom);
    }
}

TEST(SquareRect, TilesTheRingExactlyAndLeavesTheInteriorFree)
{
    // How many squares cover each pixel of the client area around the board.
    constexpr int kExtent = 480;
    // One counter for each pixel, row by row. The area reaches past the board's last pixel at 472,
    // so a square sticking out by a few pixels is noticed too.
    std::vector<int> cover(kExtent * kExtent, 0);
    for (int i = 0; i < kSquares; ++i) {
        const QRect rect = SquareRect(static_cast<std::uint8_t>(i));
        // An empty rectangle would cover nothing and show up later merely as a hole; stopping here
        // names the square.
        ASSERT_FALSE(rect.isEmpty()) << i;
        // The bounds are inclusive because QRect's bottom() and right() are themselves inside the
        // rectangle.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++cover[static_cast<std::size_t>(y * kExtent + x)];
    }
    for (int y = 0; y < kExtent; ++y) {
        for (int x = 0; x < kExtent; ++x) {
            // The board is 470 pixels a side (100 + 270 + 100) and its free middle 270. The ring
            // is therefore 470 * 470 - 270 * 270 = 148000 pixels, which is also four corners of
            // 10000 and 36 squares of 3000.
            const bool onBoard = x >= 3 && x < 473 && y >= 3 && y < 473;
            const bool interior = x >= 103 && x < 373 && y >= 103 && y < 373;
            const int expected = onBoard && !interior ? 1 : 0;
            // A count of 0 is a gap and 2 an overlap. The assertion ends the test at the first
            // wrong pixel, since one misplaced square would otherwise report thousands.
            ASSERT_EQ(cover[static_cast<std::size_t>(y * kExtent + x)], expected)
                << "pixel (" << x << ", " << y << ")";
        }
    }
}

TEST(SquareRect, RunsClockwiseWithEachSquareBesideTheNext)
{
    for (int i = 0; i < kSquares; ++i) {
        SCOPED_TRACE(i);
        const Edges a = EdgesOf(SquareRect(static_cast<std::uint8_t>(i)));
        // The modulo makes 39 meet 0: the top of 39 is 103, which is the bottom of 0.
        const Edges b = EdgesOf(SquareRect(static_cast<std::uint8_t>((i + 1) % kSquares)));
        // Clockwise from the top-left corner: rightwards along the top, down the right side,
        // leftwards along the bottom, up the left side.
        if (i < 10) {
            // A corner belongs to the side that starts at it: 9 to 10 is still checked as a step
            // rightwards, 10 to 11 as one downwards.
            EXPECT_EQ(b.left, a.right);
            EXPECT_EQ(b.top, a.top);
        } else if (i < 20) {
            EXPECT_EQ(b.top, a.bottom);
            EXPECT_EQ(b.right, a.right);
        } else if (i < 30) {
            EXPECT_EQ(b.right, a.left);
            EXPECT_EQ(b.bottom, a.bottom);
        } else {
            EXPECT_EQ(b.bottom, a.top);
            EXPECT_EQ(b.left, a.left);
        }
    }
}

TEST(SquareRect, HasNoSquareBeyondThirtyNine)
{
    // 40 is the first index past the ring and 255 the largest a std::uint8_t can hold.
    EXPECT_TRUE(SquareRect(40).isNull());
    EXPECT_TRUE(SquareRect(255).isNull());
}

// --- Chips ---------------------------------------------------------------------------------

TEST(ChipRect, PlacesBothPlayersOnEveryKindOfSquare)
{
    // Player 1 and player 2 side by side across the square's depth.
    const Edges corner[2] = {{40, 5, 60, 25}, {40, 30, 60, 50}};
    // Along the edge a chip of 20 is centred: 30 / 2 - 10 = 5 here, 100 / 2 - 10 = 40 on a corner.
    // Across the depth the players start at 5 and 30, which leaves 5 pixels between them.
    const Edges row[2] = {{5, 5, 25, 25}, {5, 30, 25, 50}};
    const Edges column[2] = {{5, 5, 25, 25}, {30, 5, 50, 25}};
    for (int i = 0; i < kSquares; ++i) {
        const auto index = static_cast<std::uint8_t>(i);
        const Edges* expected = IsCorner(i) ? corner : IsColumn(i) ? column : row;
        for (int player = 1; player <= 2; ++player) {
            SCOPED_TRACE(testing::Message() << "square " << i << ", player " << player);
            const Edges got = EdgesOf(ChipRect(SquareRect(index).size(), index, player));
            const Edges& want = expected[player - 1];
            EXPECT_EQ(got.left, want.left);
            EXPECT_EQ(got.top, want.top);
            EXPECT_EQ(got.right, want.right);
            EXPECT_EQ(got.bottom, want.bottom);
        }
    }
}

TEST(ChipRect, CentresOnHalfTheSizeItIsGivenByIntegerDivision)
{
    // An odd size: half of 31 is 15, so the chip starts at 5; half of 25 is 12, so at 2.
    EXPECT_EQ(ChipRect(QSize(31, 100), 4, 1), QRect(5, 5, 20, 20));
    // Square 14 is in a column, so the height is the centring length, 25 / 2 - 10 = 2, and player
    // 2's fixed offset of 30 goes to x.
    EXPECT_EQ(ChipRect(QSize(100, 25), 14, 2), QRect(30, 2, 20, 20));
    // Only the centring length follows the size; the depth offsets are fixed.
    EXPECT_EQ(ChipRect(QSize(60, 200), 20, 2), QRect(20, 30, 20, 20));
}

TEST(ChipRect, HasNoChipForAnotherPlayerOrSquare)
{
    // Players count from 1, so 0 and 3 are the nearest values outside the range.
    EXPECT_TRUE(ChipRect(QSize(30, 100), 1, 0).isNull());
    EXPECT_TRUE(ChipRect(QSize(30, 100), 1, 3).isNull());
    EXPECT_TRUE(ChipRect(QSize(30, 100), 40, 1).isNull());
}

// --- Shop markers --------------------------------------------------------------------------

TEST(ShopMarkerRect, GivesTheWorkedPlaces)
{
    // One marker for each side. Square 5 starts at x = 223, so its marker is at 223 + 9 = 232,
    // directly under the row at y = 103. For square 11 the marker ends where the column begins:
    // 373 - 11 = 362.
    EXPECT_EQ(ShopMarkerRect(5), QRect(232, 103, 11, 11));
    EXPECT_EQ(ShopMarkerRect(11), QRect(362, 112, 11, 11));
    EXPECT_EQ(ShopMarkerRect(29), QRect(112, 362, 11, 11));
    EXPECT_EQ(ShopMarkerRect(31), QRect(103, 352, 11, 11));
}

TEST(BoardInterior, BeginsWhereTheMarkersBesideTheSquaresEnd)
{
    // The ring's inner edge at 103 plus a marker of 11 gives 114, and 270 - 2 * 11 leaves 248.
    EXPECT_EQ(BoardInterior(), QRect(114, 114, 248, 248));
    for (int i = 0; i < kSquares; ++i) {
        SCOPED_TRACE(i);
        const auto index = static_cast<std::uint8_t>(i);
        EXPECT_FALSE(BoardInterior().intersects(SquareRect(index)));
        // Corners pass as well: their marker is a null rectangle, which intersects nothing.
        EXPECT_FALSE(BoardInterior().intersects(ShopMarkerRect(index)));
    }
}

TEST(ShopMarkerRect, TouchesTheInnerEdgeOfEachOwnableSquare)
{
    // The free middle inside the ring, still including the band of markers that BoardInterior()
    // leaves out.
    const QRect interior(103, 103, 270, 270);
    for (int i = 0; i < kSquares; ++i) {
        if (kNotOwnable.count(i))
            continue;
        SCOPED_TRACE(i);
        const auto index = static_cast<std::uint8_t>(i);
        const QRect marker = ShopMarkerRect(index);
        const Edges m = EdgesOf(marker);
        const Edges s = EdgesOf(SquareRect(index));
        EXPECT_EQ(marker.size(), QSize(11, 11));
        EXPECT_TRUE(interior.contains(marker));
        if (i < 10) {  // below the top row
            EXPECT_EQ(m.top, s.bottom);
            // The 9 centres a marker of 11 on a square of 30 by integer division, (30 - 11) / 2,
            // with 9 pixels before it and 10 after.
            EXPECT_EQ(m.left, s.left + 9);
        } else if (i < 20) {  // left of the right column
            EXPECT_EQ(m.right, s.left);
            EXPECT_EQ(m.top, s.top + 9);
        } else if (i < 30) {  // above the bottom row
            EXPECT_EQ(m.bottom, s.top);
            EXPECT_EQ(m.left, s.left + 9);
        } else {  // right of the left column
            EXPECT_EQ(m.left, s.right);
            EXPECT_EQ(m.top, s.top + 9);
        }
    }
}

TEST(ShopMarkerRect, HasNoMarkerBesideACorner)
{
    for (int corner : {0, 10, 20, 30})
        EXPECT_TRUE(ShopMarkerRect(static_cast<std::uint8_t>(corner)).isNull()) << corner;
}

// --- Square pictures -----------------------------------------------------------------------

TEST(SquareBitmapNumber, GivesEachSquareTheSharedPictureOfItsKindOrCompany)
{
    // Written as the picture catalogue lists it: one picture, the squares that show it.
    struct Picture {
        int bitmap;
        std::vector<int> squares;
    };
    const Picture pictures[] = {
        {134, {0}},         {135, {10}},        {136, {20}},        {137, {30}},
        {138, {3, 22}},     {139, {13, 33}},    {140, {17, 37}},    {141, {15, 35}},
        {142, {5, 25}},     {143, {7, 27}},     {144, {1, 2, 4}},   {145, {6, 8, 9}},
        {146, {11, 12, 14}}, {147, {16, 18, 19}}, {148, {21, 23, 24}}, {149, {26, 28, 29}},
        {150, {31, 32, 34}}, {151, {36, 38, 39}},
    };
    // Collects the squares the table names. A set ignores repeats, so a size of 40 shows that none
    // was left out of the table.
    std::set<int> named;
    for (const Picture& picture : pictures) {
        for (int square : picture.squares) {
            EXPECT_EQ(SquareBitmapNumber(static_cast<std::uint8_t>(square)), picture.bitmap)
                << "square " << square;
            named.insert(square);
        }
    }
    EXPECT_EQ(named.size(), static_cast<std::size_t>(kSquares));
    // 0 stands for no picture, here for the first index past the ring.
    EXPECT_EQ(SquareBitmapNumber(40), 0);
}

TEST(SquareBitmapNumber, ShowsAPictureSmallerThanTheSquareInItsOrientation)
{
    // Each picture is 10 pixels short of the square's depth and 5 short along the board's edge;
    // never one of the placeholders 130..132.
    for (int i = 0; i < kSquares; ++i) {
        SCOPED_TRACE(i);
        const auto index = static_cast<std::uint8_t>(i);
        const int number = SquareBitmapNumber(index);
        EXPECT_GE(number, 134);
        EXPECT_LE(number, 151);
        // Loads the real picture, so a number that exists but belongs to artwork of another shape
        // fails on its size.
        const QImage picture = res::LoadBitmap(number);
        ASSERT_FALSE(picture.isNull());
        const QSize square = SquareRect(index).size();
        // A row square of 30 by 100 shows 25 by 90, a column square of 100 by 30 shows 90 by 25,
        // and a corner loses 10 both ways.
        const QSize expected = IsCorner(i)   ? QSize(90, 90)
                               : IsColumn(i) ? square - QSize(10, 5)
                                             : square - QSize(5, 10);
        EXPECT_EQ(picture.size(), expected);
    }
}

// --- Dice ----------------------------------------------------------------------------------

TEST(DieBitmapNumber, GivesThePictureWhoseTopFaceShowsTheValue)
{
    // Indexed by face, with 0 meaning no picture. The numbers do not follow the faces (1 is 162, 2
    // is 158, 6 is 157), so the picture cannot be found by adding the face to a base.
    const std::array<int, 7> expected{0, 162, 158, 159, 160, 161, 157};
    for (int face = 0; face <= 6; ++face)
        EXPECT_EQ(DieBitmapNumber(static_cast<std::uint8_t>(face)), expected[static_cast<std::size_t>(face)])
            << "face " << face;
    EXPECT_EQ(DieBitmapNumber(7), 0);
}

TEST(DieFace, IsTheTopFaceOfEachDieBitmapAndNoneOfAnyOther)
{
    // A round trip through both functions: face 3 gives picture 159, and 159 must give 3 again.
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(DieFace(DieBitmapNumber(static_cast<std::uint8_t>(face))), face) << "face " << face;
    // 156 and 163 lie just outside the dice pictures 157 to 162, and 134 is the picture of a
    // square.
    for (const int other : {0, 156, 163, 134})
        EXPECT_EQ(DieFace(other), 0) << other;
}

}  // namespace
