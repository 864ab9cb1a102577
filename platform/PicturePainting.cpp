// Drawing a bitmap into its rectangle, indexed pictures through their colour tables.
#include "PicturePainting.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <array>
#include <vector>

namespace platform {

namespace {

// The colours' words of an indexed picture, in storage that only grows (the largest picture is a
// corner square's 100 x 100), as an image laid out as the words themselves would be: the same
// size, rows and format, so that it is drawn exactly as they would be.
QImage Expanded(const QImage& picture)
{
    static std::vector<QRgb> storage;
    const QList<QRgb> colours = picture.colorTable();
    // Opaque colours are drawn as the opaque words they were drawn from, the others with their
    // alpha, not premultiplied: the formats the words of each kind of picture have.
    const bool opaque = std::all_of(colours.begin(), colours.end(), [](QRgb colour) { return qAlpha(colour) == 255; });
    const auto width = static_cast<std::size_t>(picture.width());
    storage.resize(std::max(storage.size(), width * static_cast<std::size_t>(picture.height())));
    // An index past the table draws nothing rather than reading past it.
    std::array<QRgb, 256> table{};
    std::copy_n(colours.begin(), std::min<qsizetype>(colours.size(), table.size()), table.begin());
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* indices = picture.constScanLine(y);
        QRgb* words = storage.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x)
            words[x] = table[indices[x]];
    }
    return QImage(reinterpret_cast<const uchar*>(storage.data()), picture.width(), picture.height(),
                  picture.width() * 4, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

}  // namespace

QRect CentredBitmapRect(const QRect& control, const QSize& bitmap)
{
    const QPoint margin((control.width() - bitmap.width()) / 2, (control.height() - bitmap.height()) / 2);
    return QRect(control.topLeft() + margin, bitmap);
}

void DrawPicture(QPainter& painter, const QRect& target, const QImage& picture)
{
    if (picture.format() != QImage::Format_Indexed8) {
        painter.drawImage(target, picture, picture.rect());
        return;
    }
    painter.drawImage(target, Expanded(picture), picture.rect());
}

}  // namespace platform
