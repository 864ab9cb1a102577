// A picture being drawn: pixels and the drawing operations.
#include "Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

// Keeps the picture as one row-major vector, so pixel (x, y) sits at index y * width + x. Writing
// is lenient and reading is strict: Set drops a pixel outside the grid, while At throws. FillRect,
// DrawLine and Draw write through Set, so a shape may hang over an edge and is simply clipped
// there.
Canvas::Canvas(int width, int height, Pixel fill)
    : m_width(width)
    , m_height(height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a canvas needs a positive size");
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

bool Canvas::IsOpaque() const
{
    return std::all_of(m_pixels.begin(), m_pixels.end(),
                       [](Pixel pixel) { return (pixel >> 24) == 0xFF; });
}

bool Canvas::Contains(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_width && y < m_height;
}

Pixel Canvas::At(int x, int y) const
{
    if (!Contains(x, y))
        throw std::out_of_range("pixel outside the canvas");
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                    static_cast<std::size_t>(x)];
}

void Canvas::Set(int x, int y, Pixel pixel)
{
    if (!Contains(x, y))
        return;
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
             static_cast<std::size_t>(x)] = pixel;
}

void Canvas::FillRect(int x, int y, int width, int height, Pixel pixel)
{
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column)
            Set(column, row, pixel);
    }
}

void Canvas::DrawLine(int x0, int y0, int x1, int y1, Pixel pixel)
{
    // Bresenham's rule: integer steps only.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Set(x0, y0, pixel);
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests must use the error from before this step, so that one pass can move in x and
        // y together. From (0, 0) to (3, 1) the error starts at 2 and the pixels are (0, 0), (1,
        // 0), (2, 1), (3, 1).
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

void Canvas::Draw(const Canvas& other, int x, int y)
{
    for (int row = 0; row < other.Height(); ++row) {
        for (int column = 0; column < other.Width(); ++column) {
            const Pixel pixel = other.At(column, row);
            // Only a pixel of zero alpha is skipped; a partly transparent one replaces what was
            // there, alpha included, without blending.
            if ((pixel >> 24) != 0)
                Set(x + column, y + row, pixel);
        }
    }
}

Canvas Canvas::Enlarged(int factor) const
{
    // The factor must be positive, or the constructor throws. With factor 4, pixel (2, 1) fills
    // columns 8 to 11 and rows 4 to 7.
    Canvas large(m_width * factor, m_height * factor);
    for (int row = 0; row < m_height; ++row) {
        for (int column = 0; column < m_width; ++column)
            large.FillRect(column * factor, row * factor, factor, factor, At(column, row));
    }
    return large;
}
