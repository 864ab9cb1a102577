// The board's geometry tables: squares, chips, shop markers, and the pictures of squares and dice.
#include "BoardGeometry.h"

#include <array>

#include "game/Squares.h"
#include "res/PictureTable.h"

namespace {

// A run of squares along one side (or a single corner): the left and top of square i are
// left + leftStep * (i - from) and top + topStep * (i - from). The bottom row and the left column
// count back from their last square, since the ring runs right to left and upwards there.
struct Run {
    int first, last;
    int from;
    int left, leftStep;
    int top, topStep;
    int width, height;
};

// The board's origin is (3, 3); corners are 100 x 100, side squares 30 along the side, 100 deep.
constexpr std::array<Run, 8> kSquareRuns{{
    {0, 0, 0, 3, 0, 3, 0, 100, 100},
    {1, 9, 1, 103, 30, 3, 0, 30, 100},
    {10, 10, 10, 373, 0, 3, 0, 100, 100},
    {11, 19, 11, 373, 0, 103, 30, 100, 30},
    {20, 20, 20, 373, 0, 373, 0, 100, 100},
    {21, 29, 29, 103, -30, 373, 0, 30, 100},
    {30, 30, 30, 3, 0, 373, 0, 100, 100},
    {31, 39, 39, 3, 0, 103, -30, 100, 30},
}};

// Each marker sits on the inner edge of its square, 9 pixels in from the square's left or top.
constexpr std::array<Run, 4> kShopMarkerRuns{{
    {1, 9, 1, 112, 30, 103, 0, 11, 11},
    {11, 19, 11, 362, 0, 112, 30, 11, 11},
    {21, 29, 29, 112, -30, 362, 0, 11, 11},
    {31, 39, 39, 103, 0, 112, -30, 11, 11},
}};

template <std::size_t N>
const Run* FindRun(const std::array<Run, N>& runs, int index)
{
    for (const Run& run : runs) {
        if (index >= run.first && index <= run.last)
            return &run;
    }
    return nullptr;
}

template <std::size_t N>
QRect RectFromRuns(const std::array<Run, N>& runs, int index)
{
    const Run* run = FindRun(runs, index);
    if (run == nullptr)
        return QRect();
    const int step = index - run->from;
    return QRect(run->left + run->leftStep * step, run->top + run->topStep * step, run->width, run->height);
}

constexpr int kChipSize = 20;
// How far into the square's depth each player's chip lies: player 1 nearer the top or left edge.
constexpr std::array<int, 2> kChipAcross{5, 30};

constexpr std::array<int, kSquareCount> kSquareBitmaps{
    134, 144, 144, 138, 144, 142, 145, 143, 145, 145,  // 0..9: start, top row
    135, 146, 146, 139, 146, 141, 147, 140, 147, 147,  // 10..19: empty corner, right column
    136, 148, 138, 148, 148, 142, 149, 143, 149, 149,  // 20..29: jail, bottom row
    137, 150, 150, 139, 150, 141, 151, 140, 151, 151,  // 30..39: skip-turn corner, left column
};

}  // namespace

QRect SquareRect(std::uint8_t index)
{
    return RectFromRuns(kSquareRuns, index);
}

QRect BoardRect()
{
    return SquareRect(0).united(SquareRect(20));
}

int SquareIndexAt(QPoint point)
{
    for (std::uint8_t i = 0; i < kSquareCount; ++i) {
        if (SquareRect(i).contains(point))
            return i;
    }
    return -1;
}

QRect ChipRect(QSize squareSize, std::uint8_t index, int player)
{
    if (index >= kSquareCount || player < 1 || player > 2)
        return QRect();
    const int across = kChipAcross[static_cast<std::size_t>(player - 1)];
    // The chips lie along the square's depth, centred along the board's edge: across the width
    // for the corners and the top and bottom rows, across the height for the two columns, whose
    // squares follow one another downwards or upwards.
    const bool column = FindRun(kSquareRuns, index)->topStep != 0;
    if (column) {
        const int half = squareSize.height() / 2;
        return QRect(across, half - kChipSize / 2, kChipSize, kChipSize);
    }
    const int half = squareSize.width() / 2;
    return QRect(half - kChipSize / 2, across, kChipSize, kChipSize);
}

QRect ShopMarkerRect(std::uint8_t index)
{
    return RectFromRuns(kShopMarkerRuns, index);
}

QRect BoardInterior()
{
    // The markers of the left column, the top row, the right column and the bottom row.
    return QRect(QPoint(ShopMarkerRect(31).right() + 1, ShopMarkerRect(1).bottom() + 1),
                 QPoint(ShopMarkerRect(11).left() - 1, ShopMarkerRect(21).top() - 1));
}

int SquareBitmapNumber(std::uint8_t index)
{
    return index < kSquareBitmaps.size() ? kSquareBitmaps[index] : 0;
}

std::uint8_t DieFace(int bitmapNumber)
{
    for (const art::DieBitmap& die : art::kDieBitmaps) {
        if (die.number == bitmapNumber)
            return static_cast<std::uint8_t>(die.top);
    }
    return 0;
}

int DieBitmapNumber(std::uint8_t face)
{
    for (const art::DieBitmap& die : art::kDieBitmaps) {
        if (die.top == face)
            return die.number;
    }
    return 0;
}
