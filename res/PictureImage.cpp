// Wrapping a compiled-in picture's pixels in a QImage.
#include "PictureImage.h"

namespace res {

QImage PictureImage(const PicturePixels* picture)
{
    if (picture == nullptr)
        return QImage();
    // The const data constructor is what keeps the image read-only.
    const auto* bytes = reinterpret_cast<const uchar*>(picture->words);
    const QImage::Format format = picture->format == PixelFormat::Opaque ? QImage::Format_RGB32
                                                                          : QImage::Format_ARGB32;
    return QImage(bytes, picture->width, picture->height, picture->width * 4, format);
}

}  // namespace res
