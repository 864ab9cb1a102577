// Two one-pixel diagonals from corner to corner on a plain ground.
#include "CrossPicture.h"

Canvas DrawCrossPicture(const art::CrossBitmap& bitmap)
{
    Canvas canvas(bitmap.width, bitmap.height, Opaque(bitmap.ground));
    const Pixel cross = Opaque(bitmap.cross);
    const int right = bitmap.width - 1;
    const int bottom = bitmap.height - 1;
    canvas.DrawLine(0, 0, right, bottom, cross);
    canvas.DrawLine(right, 0, 0, bottom, cross);
    return canvas;
}
