// A picture being drawn: a grid of 32-bit pixels with the few drawing operations the art needs.
// Every operation sets whole pixels by a fixed rule, so the same calls give the same pixels on
// every machine.
#pragma once

#include <cstdint>
#include <vector>

#include "res/PictureTable.h"

// 0xAARRGGBB.
using Pixel = std::uint32_t;

inline constexpr Pixel kTransparent = 0;

constexpr Pixel Opaque(art::Rgb colour)
{
    return 0xFF000000u | (Pixel{colour.r} << 16) | (Pixel{colour.g} << 8) | Pixel{colour.b};
}

class Canvas {
public:
    Canvas(int width, int height, Pixel fill = kTransparent);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const;

    Pixel At(int x, int y) const;
    // Pixels outside the canvas are ignored.
    void Set(int x, int y, Pixel pixel);
    void FillRect(int x, int y, int width, int height, Pixel pixel);
    // A one-pixel line through both end points, each step to one of the eight neighbours.
    void DrawLine(int x0, int y0, int x1, int y1, Pixel pixel);
    // Copies the other canvas's opaque pixels with its top left corner at (x, y).
    void Draw(const Canvas& other, int x, int y);

    // Each pixel as a square of factor x factor pixels.
    Canvas Enlarged(int factor) const;

    const std::vector<Pixel>& Pixels() const { return m_pixels; }
    // No pixel is even partly transparent.
    bool IsOpaque() const;

private:
    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};
