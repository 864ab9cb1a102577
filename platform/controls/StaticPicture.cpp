// The static picture control: centred, never-blurred bitmap and the optional click notification.
#include "platform/controls/StaticPicture.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include "platform/controls/PicturePainting.h"
#include "platform/dialogs/ModalGate.h"

// What assistive technology sees of a picture with the notify style: a picture with a press
// action, which is the control's click. The others are Qt's plain labels.
class CStaticPicture::AccessibleNotify final : public QAccessibleWidget {
public:
    explicit AccessibleNotify(CStaticPicture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    static QAccessibleInterface* Factory(const QString& className, QObject* object)
    {
        if (className != QLatin1String("CStaticPicture"))
            return nullptr;
        auto* picture = qobject_cast<CStaticPicture*>(object);
        return picture != nullptr && picture->m_notify ? new AccessibleNotify(picture) : nullptr;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (Pressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (Pressable()) {
            CStaticPicture* picture = Picture();
            platform::QueueBusPress(*picture, picture, [picture] { emit picture->clicked(); });
        }
    }

private:
    CStaticPicture* Picture() const { return static_cast<CStaticPicture*>(widget()); }
    bool Pressable() const { return Picture()->m_notify && Picture()->isEnabled(); }
};

CStaticPicture::CStaticPicture(QWidget* parent)
    : QLabel(parent)
{
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(&AccessibleNotify::Factory), true);
    SetNotify(false);
}

void CStaticPicture::SetBitmap(const QImage& image)
{
    m_bitmap = image;
    m_drawable = platform::DrawableBitmap(image);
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

QRect CStaticPicture::BitmapRect() const
{
    return platform::CentredBitmapRect(rect(), m_bitmap.size());
}

void CStaticPicture::paintEvent(QPaintEvent*)
{
    if (m_bitmap.isNull())
        return;
    QPainter painter(this);
    // Nearest neighbour: at a device pixel ratio above 1 each bitmap pixel becomes a block of
    // its own colour, as the pixel art is drawn.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    platform::DrawPicture(painter, BitmapRect(), m_drawable);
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
