// Drawing a bitmap into its rectangle, whatever format its pixels are kept in.
#pragma once

#include <QRect>
#include <QSize>

class QImage;
class QPainter;

namespace platform {

// Where a bitmap lies when centred in a picture control's rectangle. Bitmap pixels are dialog
// pixels, whatever device pixel ratio the image itself carries; the dialog platform centres by
// integer halves, so an odd margin puts the spare pixel on the right or at the bottom.
QRect CentredBitmapRect(const QRect& control, const QSize& bitmap);

// Draws the whole picture into target by nearest neighbour, as the painter is set up. A picture
// of indices into a colour table is first turned into the colours' own words, row by row through
// its table, into a buffer kept for the next picture: the painter's own way with such an image
// costs several times more, most of all at a scale, and the words drawn are the same.
void DrawPicture(QPainter& painter, const QRect& target, const QImage& picture);

}  // namespace platform
