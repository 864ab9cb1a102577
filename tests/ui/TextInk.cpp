// Measuring the ink of a label's text in a grab and in a drawing at a ratio of 1.
#include "TextInk.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "platform/look/DialogFace.h"

// The box grows by uniting it with a rectangle of one pixel for each pixel that is not ground. Ink
// at (3, 2) and (7, 5) alone gives a box 5 wide and 4 high.
QRect InkBox(const QImage& image, const QColor& ground)
{
    // In RGB32 each pixel is one opaque QRgb, the same form that ground.rgb() has, so whole words
    // can be compared.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb groundPixel = ground.rgb();
    QRect box;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (line[x] != groundPixel)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

namespace {

QColor GroundOf(const QLabel& label)
{
    return label.palette().color(label.backgroundRole());
}

}  // namespace

QRect ShownInk(const QLabel& label)
{
    // A grab draws the label on its own ground, as its window shows it.
    return InkBox(const_cast<QLabel&>(label).grab().toImage(), GroundOf(label));
}

QRect ScaleOneInk(const QLabel& label)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    image.fill(GroundOf(label));
    QPainter painter(&image);
    // The font is changed to the scale-1 face, while rectangle, alignment and palette remain the
    // label's own.
    painter.setFont(platform::LayoutFont(label.font()));
    int flags = static_cast<int>(label.alignment());
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    label.style()->drawItemText(&painter, label.contentsRect(), flags, label.palette(), true, label.text(),
                                label.foregroundRole());
    painter.end();
    return InkBox(image, GroundOf(label));
}

QSizeF InkScale(const QLabel& label)
{
    const QRect shown = ShownInk(label);
    const QRect scaleOne = ScaleOneInk(label);
    // This also avoids dividing by zero. The default QSizeF is -1 by -1, so a caller expecting a
    // ratio near 1 or 2 fails.
    if (shown.isEmpty() || scaleOne.isEmpty())
        return {};
    return {static_cast<double>(shown.width()) / scaleOne.width(),
            static_cast<double>(shown.height()) / scaleOne.height()};
}
