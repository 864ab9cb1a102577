// Drawing a bitmap into its rectangle, indexed pictures turned into their words once.
#include "platform/controls/PicturePainting.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <unordered_map>

namespace platform {

namespace {

QImage Expanded(const QImage& picture)
{
    const QList<QRgb> colours = picture.colorTable();
    const bool opaque = std::all_of(colours.begin(), colours.end(), [](QRgb colour) { return qAlpha(colour) == 255; });
    QImage words(picture.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // An index past the table draws nothing rather than reading past it.
    std::array<QRgb, 256> table{};
    std::copy_n(colours.begin(), std::min<qsizetype>(colours.size(), table.size()), table.begin());
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* indices = picture.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(words.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = table[indices[x]];
    }
    return words;
}

}  // namespace

QRect CentredBitmapRect(const QRect& control, const QSize& bitmap)
{
    const QPoint margin((control.width() - bitmap.width()) / 2, (control.height() - bitmap.height()) / 2);
    return QRect(control.topLeft() + margin, bitmap);
}

QImage DrawableBitmap(const QImage& picture)
{
    if (picture.format() != QImage::Format_Indexed8)
        return picture;
    // By the image's key, which every copy of one loaded bitmap shares and no other image takes.
    static std::unordered_map<qint64, QImage> drawable;
    const auto [entry, isNew] = drawable.try_emplace(picture.cacheKey());
    if (isNew)
        entry->second = Expanded(picture);
    return entry->second;
}

void DrawPicture(QPainter& painter, const QRect& target, const QImage& drawable)
{
    painter.drawImage(target, drawable, drawable.rect());
}

}  // namespace platform
