// The static picture control: centred, never-blurred bitmap and the optional click notification.
#include "StaticPicture.h"

#include <QMouseEvent>
#include <QPainter>

CStaticPicture::CStaticPicture(QWidget* parent)
    : QLabel(parent)
{
    SetNotify(false);
}

void CStaticPicture::SetBitmap(const QImage& image)
{
    m_bitmap = image;
    update();
}

const QImage& CStaticPicture::GetBitmap() const
{
    return m_bitmap;
}

void CStaticPicture::SetNotify(bool notify)
{
    m_notify = notify;
    // A static without the notify style lets the mouse through to what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !notify);
}

bool CStaticPicture::GetNotify() const
{
    return m_notify;
}

QRect CStaticPicture::BitmapRect() const
{
    // Bitmap pixels are dialog pixels, whatever device pixel ratio the image itself carries.
    // The dialog platform centres by integer halves, so an odd margin puts the spare pixel
    // on the right or at the bottom.
    const QSize size = m_bitmap.size();
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void CStaticPicture::paintEvent(QPaintEvent*)
{
    if (m_bitmap.isNull())
        return;
    QPainter painter(this);
    // Nearest neighbour: at a device pixel ratio above 1 each bitmap pixel becomes a block of
    // its own colour, as the pixel art is drawn.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(BitmapRect(), m_bitmap, m_bitmap.rect());
}

void CStaticPicture::mousePressEvent(QMouseEvent* event)
{
    // The dialog platform reports a static's click when the button goes down.
    if (m_notify && event->button() == Qt::LeftButton) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

void CStaticPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a double-click notification on the dialog platform,
    // not a second click; nobody here listens for it.
    if (m_notify && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}
