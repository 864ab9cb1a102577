// The bitmaps by number, and the words they show.
#include "Resources.h"

#include "PictureImage.h"
#include "PictureTable.h"

namespace res {

QImage LoadBitmap(int number)
{
    return LoadedImage(FindBitmapPixels(number));
}

QString BitmapWord(int number)
{
    const art::LetteredBitmap* bitmap = art::FindLetteredBitmap(number);
    if (bitmap == nullptr)
        return QString();
    // Two lines read as one phrase.
    return QString::fromUtf8(bitmap->word).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

}  // namespace res
