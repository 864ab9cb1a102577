// Measuring pictures the way a player looks at them: which colours, how much of each, where the
// ink lies and how many separate marks it makes.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <functional>
#include <map>
#include <vector>

namespace probe {

// Opaque colours as qRgb values.
inline constexpr QRgb Colour(int r, int g, int b)
{
    return qRgb(r, g, b);
}

// The standard palette's colours that the pictures draw in.
inline constexpr QRgb kRed = Colour(255, 0, 0);
inline constexpr QRgb kWhite = Colour(255, 255, 255);
inline constexpr QRgb kBlack = Colour(0, 0, 0);

// How many pixels of each colour; transparent pixels count under 0.
std::map<QRgb, int> CountColours(const QImage& image);

// The share of the picture's pixels in this colour, from 0 to 1.
double Share(const QImage& image, QRgb colour);

// The smallest rectangle holding every pixel that is not the ground colour.
QRect InkBox(const QImage& image, QRgb ground);

// Separate marks of one colour: groups of pixels touching at a side or a corner.
int CountMarks(const QImage& image, QRgb colour);

// A region: the pixels of one colour reachable from a seed through their sides.
using Region = std::vector<std::vector<bool>>;
Region FloodRegion(const QImage& image, QPoint seed);

// The marks of one colour lying wholly inside a region: every pixel next to such a mark, side
// or corner, belongs to the region. The pips on a face of a die are those.
int CountMarksInside(const QImage& image, const Region& region, QRgb colour);

// The picture turned a quarter turn clockwise.
QImage TurnedClockwise(const QImage& image);

}  // namespace probe
