// A round button lit from the upper left, and a thin diagonal cross, on a transparent ground.
#include "RoundButton.h"

namespace {

// Radii as shares of the image's size.
constexpr double kOuterRadius = 15.0 / 32;
constexpr double kRimWidth = 2.0 / 32;
constexpr double kRingOuter = 10.5 / 32;
constexpr double kRingInner = 9.0 / 32;
// The cross keeps off the image's edge, so its corners stay transparent.
constexpr int kCrossInset = 3;

}  // namespace

Canvas DrawRoundButton(int size, const art::ButtonIcon& icon)
{
    Canvas canvas(size, size);
    const double centre = size / 2.0;
    const double outer = kOuterRadius * size;
    const double rim = outer - kRimWidth * size;
    const double ringOuter = kRingOuter * size;
    const double ringInner = kRingInner * size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            const double square = dx * dx + dy * dy;
            if (square > outer * outer)
                continue;
            // Light falls from the upper left: the half above the rising diagonal.
            const bool upperLeft = dx + dy < 0;
            art::Rgb colour = icon.face;
            if (square > rim * rim)
                colour = upperLeft ? icon.light : icon.shadow;
            else if (square <= ringOuter * ringOuter && square > ringInner * ringInner)
                colour = upperLeft ? icon.innerShade : icon.light;
            canvas.Set(x, y, Opaque(colour));
        }
    }
    return canvas;
}

Canvas DrawThinCross(int size, const art::ButtonIcon& icon)
{
    Canvas canvas(size, size);
    const int near = kCrossInset;
    const int far = size - 1 - kCrossInset;
    canvas.DrawLine(near, near, far, far, Opaque(icon.face));
    canvas.DrawLine(far, near, near, far, Opaque(icon.face));
    return canvas;
}
