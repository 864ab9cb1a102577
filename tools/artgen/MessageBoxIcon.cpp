// The message boxes' icons, drawn as shapes of whole pixels: a shape is the set of pixels whose
// centres lie inside it, its edge the pixels of the shape beside one outside it.
#include "MessageBoxIcon.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "Mask.h"

namespace {

using art::kMessageBoxColours;
using art::kMessageBoxIconSize;

// Builds each icon in layers on a transparent canvas. Shape turns a geometric test into a mask,
// DrawEdged colours that mask with its outline, and a mark or cross is painted over it last. Later
// layers overwrite earlier ones, so the order of the calls matters. The disc and the triangle are
// centred from this size, but the bubble, its tail and the marks have fixed coordinates and would
// not move with it.
constexpr int kSize = kMessageBoxIconSize;

struct ShapePoint {
    double x;
    double y;
};

struct MarkCorner {
    int x;
    int y;
};

// The speech bubble: an ellipse with a tail to the lower left, and its shadow two pixels down
// and to the right.
constexpr ShapePoint kBubbleCentre{16.0, 13.0};
constexpr double kBubbleRadiusX = 14.0;
constexpr double kBubbleRadiusY = 11.5;
// The first two corners lie inside the ellipse and only the third sticks out, so the tail joins
// the bubble without a gap.
constexpr std::array<ShapePoint, 3> kTail{{{7.5, 20.0}, {14.5, 23.0}, {4.0, 29.5}}};
constexpr int kShadowOffset = 2;

// The warning triangle: apex two pixels wide at the top, base on the bottom row but one.
constexpr double kTriangleTop = 1.0;
constexpr double kTriangleBottom = 30.0;
constexpr double kTriangleHalfBase = 15.0;

// The stop disc and its cross.
constexpr double kDiscRadius = 14.8;
// The limit applies to the difference or sum of the x and y offsets, not to the distance across
// the stroke, which is shorter by the square root of two.
constexpr double kCrossHalfWidth = 1.6;
constexpr double kCrossReach = 6.5;

// The marks, '#' for ink, each placed with its top left corner at the given pixel.
constexpr std::array<std::string_view, 12> kQuestionMark{{
    "..######..",
    ".########.",
    "###....###",
    "###....###",
    "......###.",
    ".....###..",
    "....###...",
    "....###...",
    "....###...",
    "..........",
    "....###...",
    "....###...",
}};
// Ten columns from 11 cover 11 to 20, which centres the mark on the bubble's x of 16. A mark of
// another width needs another corner.
constexpr MarkCorner kQuestionMarkAt{11, 7};

constexpr std::array<std::string_view, 12> kLetterI{{
    "..####..",
    "..####..",
    "........",
    "........",
    ".#####..",
    "..####..",
    "..####..",
    "..####..",
    "..####..",
    "..####..",
    "..####..",
    ".######.",
}};
// Eight columns from 12 cover 12 to 19, again centred on 16.
constexpr MarkCorner kLetterIAt{12, 7};

constexpr std::array<std::string_view, 17> kExclamationMark{{
    ".##.",
    "####",
    "####",
    "####",
    "####",
    "####",
    "####",
    "####",
    ".##.",
    ".##.",
    ".##.",
    "....",
    "....",
    ".##.",
    "####",
    "####",
    ".##.",
}};
// Seventeen rows from 10 reach row 26, which keeps the mark in the wider lower part of the
// triangle.
constexpr MarkCorner kExclamationMarkAt{14, 10};

// The test gets coordinates in pixels with the half already added, so pixel (0, 0) is asked about
// as (0.5, 0.5).
template <typename Inside>
Mask Shape(Inside inside)
{
    Mask mask(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (inside(x + 0.5, y + 0.5))
                mask.Set(x, y);
        }
    }
    return mask;
}

// Only the four direct neighbours count, so a pixel that touches the outside just at a corner is
// not edge. Neighbours beyond the mask read as empty, which gives a shape cut off by the border an
// outline there too.
bool IsEdge(const Mask& shape, int x, int y)
{
    return shape.At(x, y) &&
           (!shape.At(x - 1, y) || !shape.At(x + 1, y) || !shape.At(x, y - 1) || !shape.At(x, y + 1));
}

// The sign tells on which side of the line from a to b the point c lies; zero means on the line.
double Cross(ShapePoint a, ShapePoint b, ShapePoint c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool InTriangle(const std::array<ShapePoint, 3>& corners, ShapePoint p)
{
    const double first = Cross(corners[0], corners[1], p);
    const double second = Cross(corners[1], corners[2], p);
    const double third = Cross(corners[2], corners[0], p);
    // Accepting all signs positive or all negative makes the order of the corners irrelevant,
    // clockwise or not. Points on a side count as inside.
    return (first >= 0 && second >= 0 && third >= 0) || (first <= 0 && second <= 0 && third <= 0);
}

// The shape filled in one colour with its edge in another.
void DrawEdged(Canvas& canvas, const Mask& shape, art::Rgb fill, art::Rgb edge)
{
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (shape.At(x, y))
                canvas.Set(x, y, Opaque(IsEdge(shape, x, y) ? edge : fill));
        }
    }
}

// The row count is deduced from the table, so marks of different heights share this code.
template <std::size_t Rows>
void DrawMark(Canvas& canvas, const std::array<std::string_view, Rows>& mark, MarkCorner at, art::Rgb ink)
{
    for (std::size_t row = 0; row < Rows; ++row) {
        for (std::size_t column = 0; column < mark[row].size(); ++column) {
            if (mark[row][column] == '#')
                canvas.Set(at.x + static_cast<int>(column), at.y + static_cast<int>(row), Opaque(ink));
        }
    }
}

Canvas DrawBubble()
{
    const Mask bubble = Shape([](double x, double y) {
        const double dx = (x - kBubbleCentre.x) / kBubbleRadiusX;
        const double dy = (y - kBubbleCentre.y) / kBubbleRadiusY;
        return dx * dx + dy * dy <= 1.0 || InTriangle(kTail, {x, y});
    });
    Canvas canvas(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // A pixel is in shadow when the one two up and two left of it belongs to the bubble
            // and it does not itself. Near the top and left borders the lookup goes negative and
            // reads as empty.
            if (bubble.At(x - kShadowOffset, y - kShadowOffset) && !bubble.At(x, y))
                canvas.Set(x, y, Opaque(kMessageBoxColours.shadow));
        }
    }
    DrawEdged(canvas, bubble, kMessageBoxColours.bubble, kMessageBoxColours.outline);
    return canvas;
}

Canvas DrawExclamation()
{
    const Mask triangle = Shape([](double x, double y) {
        if (y < kTriangleTop || y > kTriangleBottom)
            return false;
        // The half width grows evenly from 1 at the top to 15 at the base. At y = 15.5, halfway
        // down, it is 1 + 0.5 * 14 = 8, so that row is 16 pixels wide.
        const double halfWidth = 1.0 + (y - kTriangleTop) / (kTriangleBottom - kTriangleTop) * (kTriangleHalfBase - 1.0);
        return x >= kSize / 2.0 - halfWidth && x <= kSize / 2.0 + halfWidth;
    });
    Canvas canvas(kSize, kSize);
    DrawEdged(canvas, triangle, kMessageBoxColours.warning, kMessageBoxColours.outline);
    // The mark has to follow the fill, which would otherwise cover it.
    DrawMark(canvas, kExclamationMark, kExclamationMarkAt, kMessageBoxColours.outline);
    return canvas;
}

Canvas DrawStop()
{
    const double centre = kSize / 2.0;
    const Mask disc = Shape([centre](double x, double y) {
        return (x - centre) * (x - centre) + (y - centre) * (y - centre) <= kDiscRadius * kDiscRadius;
    });
    const Mask cross = Shape([centre](double x, double y) {
        const double dx = x - centre;
        const double dy = y - centre;
        // This square limit cuts the arms off level with the axes rather than at right angles to
        // their own direction.
        if (dx < -kCrossReach || dx > kCrossReach || dy < -kCrossReach || dy > kCrossReach)
            return false;
        // Each pair of tests is an absolute value written out, one pair for each diagonal. An
        // offset of (3.5, 2.5) differs by 1 and is on the cross; (3.5, 1.5) differs by 2 and sums
        // to 5, so it is not.
        return (dx - dy <= kCrossHalfWidth && dy - dx <= kCrossHalfWidth) ||
               (dx + dy <= kCrossHalfWidth && -dx - dy <= kCrossHalfWidth);
    });
    Canvas canvas(kSize, kSize);
    DrawEdged(canvas, disc, kMessageBoxColours.stop, kMessageBoxColours.outline);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The cross is painted in one colour, without the edge that DrawEdged gives the disc.
            if (cross.At(x, y))
                canvas.Set(x, y, Opaque(kMessageBoxColours.cross));
        }
    }
    return canvas;
}

}  // namespace

Canvas DrawMessageBoxIcon(art::MessageBoxSymbol symbol)
{
    switch (symbol) {
    case art::MessageBoxSymbol::Question: {
        Canvas canvas = DrawBubble();
        DrawMark(canvas, kQuestionMark, kQuestionMarkAt, kMessageBoxColours.mark);
        return canvas;
    }
    case art::MessageBoxSymbol::Information: {
        Canvas canvas = DrawBubble();
        DrawMark(canvas, kLetterI, kLetterIAt, kMessageBoxColours.mark);
        return canvas;
    }
    case art::MessageBoxSymbol::Exclamation:
        return DrawExclamation();
    case art::MessageBoxSymbol::Stop:
        return DrawStop();
    }
    // Reached only by a value that matches none of the cases. Leaving out a default lets a
    // compiler that checks switches over enumerations warn when a new symbol has no case.
    throw std::logic_error("a message box icon without a drawing");
}
