// A scroll arrow: the triangle pointing up is drawn row by row; the others are it mirrored and
// turned, so that all four stand in the same band of the square.
#include "ScrollArrow.h"

#include <stdexcept>

Canvas DrawScrollArrow(art::ArrowDirection direction, art::ArrowSize size)
{
    const int rows = size.rows;
    const int base = 2 * rows - 1;
    if (rows <= 0 || base > size.square)
        throw std::invalid_argument("a scroll arrow does not fit its square");
    // The bounding box centred, rounded to the upper left.
    const int left = (size.square - base) / 2;
    const int top = (size.square - rows) / 2;
    const int apex = left + rows - 1;
    const Pixel ink = Opaque(art::kArrowInk);
    // Down is up mirrored within the band, left and right are up and down turned on the
    // diagonal.
    const bool mirrored = direction == art::ArrowDirection::Down || direction == art::ArrowDirection::Right;
    const bool across = direction == art::ArrowDirection::Left || direction == art::ArrowDirection::Right;
    Canvas canvas(size.square, size.square);
    for (int row = 0; row < rows; ++row) {
        const int y = mirrored ? top + rows - 1 - row : top + row;
        for (int x = apex - row; x <= apex + row; ++x) {
            if (across)
                canvas.Set(y, x, ink);
            else
                canvas.Set(x, y, ink);
        }
    }
    return canvas;
}
