// Writing the drawn pictures as a C++ source of constant pixels, which the program compiles in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Artwork.h"
#include "res/PicturePixels.h"

// A picture's pixels as the program holds them. A picture of at most res::kMaxIndexedColours
// colours is Indexed: its colours, exactly as drawn (alpha included) in the order they are first
// met row by row, and a byte a pixel indexing them, in rows of res::IndexedRowBytes(width) bytes
// whose padding is 0. A picture of more colours keeps the canvas's words: Opaque when no pixel is
// even partly transparent, otherwise Transparent; colours and indices are then empty.
struct HeldPixels {
    res::PixelFormat format = res::PixelFormat::Indexed;
    std::vector<Pixel> colours;
    std::vector<std::uint8_t> indices;
};
HeldPixels HoldPixels(const Canvas& canvas);

// The source defines the tables of res/PicturePixels.h: each picture held as HoldPixels says.
// It is written beside the path and renamed into place, so that a failed run leaves no
// half-written source. Throws when it cannot be written.
void WritePixelSource(const std::vector<Artwork>& artwork, const std::string& path);
