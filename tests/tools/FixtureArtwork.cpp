// The made-up pictures of the pixel source's tests.
#include "FixtureArtwork.h"

#include <cstdint>

Canvas ManyColours(int width, int height, int count, bool transparent)
{
    Canvas canvas(width, height, Opaque({1, 2, 3}));
    for (int i = 0; i < count && i < width * height; ++i) {
        const auto colour = static_cast<Pixel>(i) * 0x010305u;
        const Pixel alpha = !transparent ? 0xFF000000u : i % 3 == 0 ? 0u : 0x80000000u;
        canvas.Set(i % width, i / width, alpha | (colour & 0xFFFFFFu));
    }
    return canvas;
}

std::vector<FixturePicture> FixtureArtwork()
{
    Canvas few(5, 3, Opaque({0, 128, 128}));
    few.DrawLine(0, 0, 4, 2, Opaque({255, 0, 0}));
    Canvas cut(7, 7);
    cut.FillRect(2, 2, 3, 3, Opaque({0, 255, 0}));
    cut.Set(0, 6, 0x00FF00FFu);
    return {
        {{1, 0, "1", few}, QImage::Format_Indexed8},
        {{2, 0, "2", ManyColours(20, 13, 257, false)}, QImage::Format_RGB32},
        {{3, 7, "3-7", cut}, QImage::Format_Indexed8},
        {{3, 24, "3-24", ManyColours(24, 24, 257, true)}, QImage::Format_ARGB32},
    };
}
