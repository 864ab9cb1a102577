// A compiled-in picture as a QImage over its constant pixels.
#pragma once

#include <QImage>

#include "PicturePixels.h"

namespace res {

// The image reads the table's bytes or words in place: nothing is copied or decoded, every image
// of one picture shares them, and the image is read-only, so a write into it copies first and
// the table stays as compiled. An Indexed picture is a Format_Indexed8 image whose colour table
// is the picture's own, alpha included: QPainter turns its indices into colours as it paints,
// pixel for pixel as the words would paint, though more slowly than it copies words. Null for a
// null picture.
QImage PictureImage(const PicturePixels* picture);

// A picture of the compiled-in tables wrapped once, as a resource stays loaded once asked for:
// every load gives the same image, colour table and key and all, so that whatever is made from
// it once (its drawable words) is made once for every control that shows it. Null for a null
// picture.
QImage LoadedImage(const PicturePixels* picture);

}  // namespace res
