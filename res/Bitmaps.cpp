// The bitmaps by number, and the words they show.
#include "Resources.h"

#include <mutex>
#include <unordered_map>

#include "PictureImage.h"
#include "PictureTable.h"

namespace res {

QImage LoadBitmap(int number)
{
    // A picture is wrapped once, as a bitmap stays loaded once asked for: every control that
    // shows it shares one image, colour table and all.
    static std::mutex mutex;
    static std::unordered_map<int, QImage> loaded;
    const std::lock_guard lock(mutex);
    const auto [entry, isNew] = loaded.try_emplace(number);
    if (isNew)
        entry->second = PictureImage(FindBitmapPixels(number));
    return entry->second;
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
