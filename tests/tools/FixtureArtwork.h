// A few made-up pictures for the pixel source: each way the generator can hold a picture, of the
// bitmaps and of the icon images.
#pragma once

#include <QImage>
#include <vector>

#include "tools/artgen/Artwork.h"

struct FixturePicture {
    Artwork artwork;
    QImage::Format format;  // the format the program must read it in
};

std::vector<FixturePicture> FixtureArtwork();

// A canvas of `count` pixels in different colours, row by row; `transparent` makes every third one
// transparent (its colour bits kept) and the rest partly opaque.
Canvas ManyColours(int width, int height, int count, bool transparent);
