// The bitmaps by number, and the words they show.
#include "Resources.h"

#include <mutex>
#include <unordered_map>

#include "EmbeddedArt.h"
#include "PictureTable.h"

namespace res {

QImage LoadBitmap(int number)
{
    // A picture stays loaded once asked for, as a bitmap handle does, so each is decoded once
    // however many squares, chips or throws show it; the images share their pixels.
    static std::mutex mutex;
    static std::unordered_map<int, QImage> loaded;
    const std::lock_guard lock(mutex);
    const auto [entry, isNew] = loaded.try_emplace(number);
    if (isNew) {
        // Only the numbers the table draws were embedded; any other path simply does not exist.
        entry->second = QImage(EmbeddedArtPath(art::BitmapFile(number)));
    }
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
