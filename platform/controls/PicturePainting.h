// Drawing a bitmap into its rectangle: the drawable form of a picture, made once, and its place.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace platform {

// Where a bitmap lies when centred in a picture control's rectangle. Bitmap pixels are dialog
// pixels, whatever device pixel ratio the image itself carries; the dialog platform centres by
// integer halves, so an odd margin puts the spare pixel on the right or at the bottom.
QRect CentredBitmapRect(const QRect& control, const QSize& bitmap);

// The picture as it is drawn: a picture of indices into a colour table becomes the colours' own
// words, in the format its kind of picture has (opaque colours as RGB32, the others as ARGB32,
// not premultiplied); any other picture is itself. The painter's own way with indices costs
// several times more at every paint, most of all at a scale, for the same pixels. Each picture is
// turned once, on the window's thread, and every control that shows it shares the result: the
// bitmaps stay loaded, so the words do too.
QImage DrawableBitmap(const QImage& picture);

// Draws a drawable picture (DrawableBitmap) whole into target by nearest neighbour, as the
// painter is set up.
void DrawPicture(QPainter& painter, const QRect& target, const QImage& drawable);

}  // namespace platform
