// The dollar sign: an S of two point-symmetric open bowls, crossed by an upright bar.
#include "DollarSign.h"

#include <array>

namespace {

// The 16 x 16 sign pixel by pixel: the same S and bar, with strokes two pixels wide where the
// large sign's are five.
constexpr std::array<const char*, 16> kSmallSign{
    "................",
    ".......##.......",
    ".....######.....",
    "....##.##.##....",
    "...##..##..#....",
    "...##..##.......",
    "....##.##.......",
    ".....######.....",
    ".......##.##....",
    ".......##..##...",
    "....#..##..##...",
    "....##.##.##....",
    ".....######.....",
    ".......##.......",
    "................",
    "................",
};

// The design on a unit square, y downwards.
constexpr double kTop = 0.14;           // the top of the S; its bottom mirrors it
constexpr double kHalfWidth = 0.29;     // half the width of the S
constexpr double kStroke = 0.15;
constexpr double kBarHalfWidth = 0.035;
constexpr double kBarTop = 0.04;        // the bar stands out above and below the S
// The upper bowl's open end stops this share of its height above its middle.
constexpr double kTerminalRise = 0.2;

bool InsideEllipse(double x, double y, double cx, double cy, double ax, double ay)
{
    const double dx = (x - cx) / ax;
    const double dy = (y - cy) / ay;
    return dx * dx + dy * dy <= 1.0;
}

// The upper bowl: a ring open at its lower right. Its bottom stroke is the S's middle stroke,
// centred on the square's middle.
bool InUpperBowl(double x, double y, double stroke)
{
    const double halfHeight = (0.5 + stroke / 2 - kTop) / 2;
    const double cx = 0.5;
    const double cy = kTop + halfHeight;
    if (!InsideEllipse(x, y, cx, cy, kHalfWidth, halfHeight))
        return false;
    if (InsideEllipse(x, y, cx, cy, kHalfWidth - stroke, halfHeight - stroke))
        return false;
    return !(x > cx && y > cy - kTerminalRise * halfHeight);
}

bool InDollar(double x, double y, double stroke)
{
    // The lower bowl is the upper one turned half a turn about the middle.
    if (InUpperBowl(x, y, stroke) || InUpperBowl(1 - x, 1 - y, stroke))
        return true;
    return x >= 0.5 - kBarHalfWidth && x <= 0.5 + kBarHalfWidth && y >= kBarTop &&
           y <= 1 - kBarTop;
}

}  // namespace

Canvas DrawDollarSign(int size, const art::DollarIcon& icon, int samplesPerAxis)
{
    const Pixel colour = Opaque(icon.colour) & 0x00FFFFFFu;
    const int samples = samplesPerAxis * samplesPerAxis;
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < samplesPerAxis; ++sy) {
                for (int sx = 0; sx < samplesPerAxis; ++sx) {
                    const double ux = (x + (sx + 0.5) / samplesPerAxis) / size;
                    const double uy = (y + (sy + 0.5) / samplesPerAxis) / size;
                    inside += InDollar(ux, uy, kStroke) ? 1 : 0;
                }
            }
            if (inside == 0)
                continue;
            const Pixel alpha = static_cast<Pixel>((255 * inside + samples / 2) / samples);
            canvas.Set(x, y, (alpha << 24) | colour);
        }
    }
    return canvas;
}

Canvas DrawSmallDollarSign(const art::DollarIcon& icon)
{
    const int size = static_cast<int>(kSmallSign.size());
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y) {
        const char* row = kSmallSign[static_cast<std::size_t>(y)];
        for (int x = 0; x < size && row[x] != '\0'; ++x) {
            if (row[x] == '#')
                canvas.Set(x, y, Opaque(icon.colour));
        }
    }
    return canvas;
}
