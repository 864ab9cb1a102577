// The drawn pictures' pixels as the program holds them: constant words, compiled in, by number.
// zalvora-artgen writes the tables at build time; this header is all they need, so it stays
// free of Qt.
#pragma once

#include <cstdint>
#include <span>

namespace res {

// How a picture's words are read. Each word is a pixel as 0xAARRGGBB in the machine's own byte
// order, which is how QImage keeps its 32-bit formats: an opaque picture is Format_RGB32 (every
// alpha byte 0xFF), a picture with transparent pixels Format_ARGB32, not premultiplied.
enum class PixelFormat : std::uint8_t { Opaque, Transparent };

struct PicturePixels {
    int number = 0;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Opaque;
    const std::uint32_t* words = nullptr;  // width * height, row by row from the top
};

// The bitmaps in the order of their numbers, and each icon group's images (square, one for each
// of the group's sizes).
std::span<const PicturePixels> EmbeddedBitmaps();
std::span<const PicturePixels> EmbeddedIconImages();

// Null when the table holds no such picture.
inline const PicturePixels* FindBitmapPixels(int number)
{
    for (const PicturePixels& picture : EmbeddedBitmaps()) {
        if (picture.number == number)
            return &picture;
    }
    return nullptr;
}

inline const PicturePixels* FindIconPixels(int number, int size)
{
    for (const PicturePixels& picture : EmbeddedIconImages()) {
        if (picture.number == number && picture.width == size)
            return &picture;
    }
    return nullptr;
}

}  // namespace res
