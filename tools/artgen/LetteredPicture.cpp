// A word or a digit in block letters of one colour on a plain ground.
#include "LetteredPicture.h"

#include "Lettering.h"
#include "Smoothing.h"

Canvas DrawLetteredPicture(const art::LetteredBitmap& bitmap)
{
    // An upright picture is lettered lying along its long side, then turned to read bottom to top.
    const bool upright = bitmap.height > bitmap.width;
    Mask ink = upright ? SetWord(bitmap.word, bitmap.letters, bitmap.height, bitmap.width)
                             .TurnedAnticlockwise()
                       : SetWord(bitmap.word, bitmap.letters, bitmap.width, bitmap.height);

    const Pixel inkPixel = Opaque(bitmap.ink);
    const Pixel groundPixel = Opaque(bitmap.ground);
    Canvas canvas(bitmap.width, bitmap.height, groundPixel);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (ink.At(x, y))
                canvas.Set(x, y, inkPixel);
        }
    }
    if (bitmap.smoothing)
        SmoothSteps(canvas, inkPixel, groundPixel, Opaque(*bitmap.smoothing));
    return canvas;
}
