// The drawn pictures' pixels as the program holds them: constant bytes or words, compiled in, by
// number. zalvora-artgen writes the tables at build time; this header is all they need, so it
// stays free of Qt.
#pragma once

#include <cstdint>
#include <span>

namespace res {

// How a picture's pixels are read. A picture of at most kMaxIndexedColours colours is Indexed:
// a byte a pixel, the index of its colour in the picture's own table, as QImage keeps
// Format_Indexed8 (a quarter of the memory of words). A picture of more colours keeps a word a
// pixel, 0xAARRGGBB in the machine's own byte order, as QImage keeps its 32-bit formats: Opaque
// is Format_RGB32 (every alpha byte 0xFF), Transparent Format_ARGB32, not premultiplied.
enum class PixelFormat : std::uint8_t { Indexed, Opaque, Transparent };

inline constexpr int kMaxIndexedColours = 256;

// The bytes of one row of an Indexed picture: its width rounded up to whole words, as QImage lays
// out the rows of the images it makes itself.
constexpr int IndexedRowBytes(int width)
{
    return (width + 3) / 4 * 4;
}

struct PicturePixels {
    int number = 0;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Indexed;
    // Indexed: height rows of IndexedRowBytes(width) bytes from the top, word-aligned; and the
    // colour of each index, 0xAARRGGBB, not premultiplied.
    const std::uint8_t* indices = nullptr;
    std::span<const std::uint32_t> colours;
    // Opaque and Transparent: width * height words, row by row from the top.
    const std::uint32_t* words = nullptr;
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
