// The static picture control: a centred, never-blurred bitmap.
#include "platform/controls/StaticPicture.h"

#include <QPainter>

#include "platform/controls/PicturePainting.h"

StaticPicture::StaticPicture(QWidget* parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StaticPicture::SetBitmap(const QImage& image)
{
    m_bitmap = image;
    m_drawable = platform::DrawableBitmap(image);
    update();
}

const QImage& StaticPicture::GetBitmap() const
{
    return m_bitmap;
}

QRect StaticPicture::BitmapRect() const
{
    return platform::CentredBitmapRect(rect(), m_bitmap.size());
}

void StaticPicture::paintEvent(QPaintEvent*)
{
    if (m_bitmap.isNull())
        return;
    QPainter painter(this);
    // Nearest neighbour: at a device pixel ratio above 1 each bitmap pixel becomes a block of
    // its own colour, as the pixel art is drawn.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    platform::DrawPicture(painter, BitmapRect(), m_drawable);
}
