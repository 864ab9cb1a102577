// A compiled-in picture as a QImage over its constant pixels.
#pragma once

#include <QImage>

#include "PicturePixels.h"

namespace res {

// The image reads the table's words in place: nothing is copied or decoded, every image of one
// picture shares them, and the image is read-only, so a write into it copies first and the table
// stays as compiled. Null for a null picture.
QImage PictureImage(const PicturePixels* picture);

}  // namespace res
