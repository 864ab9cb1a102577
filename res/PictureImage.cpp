// Wrapping a compiled-in picture's pixels in a QImage.
#include "PictureImage.h"

#include <QList>
#include <mutex>
#include <unordered_map>

namespace res {

QImage PictureImage(const PicturePixels* picture)
{
    if (picture == nullptr)
        return QImage();
    // The const data constructor is what keeps the image read-only.
    if (picture->format == PixelFormat::Indexed) {
        QImage image(picture->indices, picture->width, picture->height, IndexedRowBytes(picture->width),
                     QImage::Format_Indexed8);
        // The colour table belongs to the image, not to its pixels: setting it copies no pixel.
        image.setColorTable(QList<QRgb>(picture->colours.begin(), picture->colours.end()));
        return image;
    }
    const auto* bytes = reinterpret_cast<const uchar*>(picture->words);
    const QImage::Format format = picture->format == PixelFormat::Opaque ? QImage::Format_RGB32
                                                                          : QImage::Format_ARGB32;
    return QImage(bytes, picture->width, picture->height, picture->width * 4, format);
}

QImage LoadedImage(const PicturePixels* picture)
{
    if (picture == nullptr)
        return QImage();
    static std::mutex mutex;
    static std::unordered_map<const PicturePixels*, QImage> loaded;
    const std::lock_guard lock(mutex);
    const auto [entry, isNew] = loaded.try_emplace(picture);
    if (isNew)
        entry->second = PictureImage(picture);
    return entry->second;
}

}  // namespace res
