// A one-bit picture of where the ink goes.
#include "Mask.h"

#include <algorithm>
#include <stdexcept>

// Holds one flag per pixel in row-major order. Reading outside the mask gives false and writing
// there does nothing, so callers can probe neighbours or place ink across an edge without checking
// first. Set can only add ink, so overlapping masks merge in Add. A size of zero is allowed and
// gives a mask without ink.
Mask::Mask(int width, int height)
    : m_width(width)
    , m_height(height)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("a mask needs a size of zero or more");
    m_ink.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
}

bool Mask::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    return m_ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                 static_cast<std::size_t>(x)];
}

void Mask::Set(int x, int y)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
          static_cast<std::size_t>(x)] = true;
}

Box Mask::InkBox() const
{
    // The bounds start beyond the opposite edges, so the first ink pixel replaces all four; right
    // still at -1 afterwards means no ink was found.
    int left = m_width;
    int top = m_height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (!At(x, y))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    // Both bounds are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

void Mask::Add(const Mask& other, int x, int y)
{
    for (int row = 0; row < other.Height(); ++row) {
        for (int column = 0; column < other.Width(); ++column) {
            if (other.At(column, row))
                Set(x + column, y + row);
        }
    }
}

Mask Mask::TurnedAnticlockwise() const
{
    Mask turned(m_height, m_width);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // In a mask 4 wide, the top right pixel (3, 0) goes to (0, 0) and the top left (0, 0)
            // to (0, 3).
            if (At(x, y))
                turned.Set(y, m_width - 1 - x);
        }
    }
    return turned;
}

Mask Mask::Emboldened() const
{
    Mask bold(m_width + 1, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (At(x, y)) {
                bold.Set(x, y);
                // The copy goes into a separate mask; inking this one in place would let the loop
                // meet the new pixel and smear it along the row.
                bold.Set(x + 1, y);
            }
        }
    }
    return bold;
}
