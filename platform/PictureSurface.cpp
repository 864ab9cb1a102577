// The picture surface: drawing its pictures, the clicks of its notify pictures, and their bus.
#include "PictureSurface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "AccessiblePictures.h"
#include "PicturePainting.h"
#include "WindowlessPicture.h"

namespace {

// Draws a shown picture and then its children, over the part of the window that needs it.
void Paint(QPainter& painter, const CWindowlessPicture& picture, const QRect& dirty)
{
    if (!picture.IsVisible())
        return;
    const QRect clip = picture.ClipRect();
    if (!clip.intersects(dirty))
        return;
    const QImage& bitmap = picture.GetBitmap();
    if (!bitmap.isNull()) {
        const QRect target = picture.BitmapRect();
        // Most pictures fit inside their rectangle and need no clip of their own.
        const bool clipped = !clip.contains(target);
        if (clipped)
            painter.setClipRect(clip);
        platform::DrawPicture(painter, target, bitmap);
        if (clipped)
            painter.setClipping(false);
    }
    for (const CWindowlessPicture* child : picture.Children())
        Paint(painter, *child, dirty);
}

// The topmost notify picture at the point among the picture and its children: what a window
// with the notify style and its child windows would take the press in. A picture without the
// style lets the mouse through, its children included.
CWindowlessPicture* NotifyPictureIn(CWindowlessPicture* picture, QPoint point)
{
    if (!picture->IsVisible() || !picture->HasNotify() || !picture->ClipRect().contains(point))
        return nullptr;
    const auto& children = picture->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (CWindowlessPicture* hit = NotifyPictureIn(*child, point))
            return hit;
    }
    return picture;
}

}  // namespace

CPictureSurface::CPictureSurface(QWidget* window)
    : QWidget(window)
{
    platform::InstallPictureAccessibility();
}

CPictureSurface::~CPictureSurface()
{
    // The pictures go while the surface still knows them.
    while (!m_pictures.empty())
        delete m_pictures.back();
}

const std::vector<CWindowlessPicture*>& CPictureSurface::Pictures() const
{
    return m_pictures;
}

CWindowlessPicture* CPictureSurface::NotifyPictureAt(QPoint windowPoint) const
{
    for (auto picture = m_pictures.rbegin(); picture != m_pictures.rend(); ++picture) {
        if (CWindowlessPicture* hit = NotifyPictureIn(*picture, windowPoint))
            return hit;
    }
    return nullptr;
}

void CPictureSurface::Add(CWindowlessPicture* picture)
{
    m_pictures.push_back(picture);
}

void CPictureSurface::Remove(CWindowlessPicture* picture)
{
    std::erase(m_pictures, picture);
}

void CPictureSurface::UpdateWindowRect(const QRect& rect)
{
    if (!rect.isEmpty())
        update(rect.translated(-pos()));
}

void CPictureSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Nearest neighbour: at a device pixel ratio above 1 each bitmap pixel becomes a block of
    // its own colour, as the pixel art is drawn.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.translate(-pos());
    const QRect dirty = event->rect().translated(pos());
    for (const CWindowlessPicture* picture : m_pictures)
        Paint(painter, *picture, dirty);
}

void CPictureSurface::mousePressEvent(QMouseEvent* event)
{
    // The dialog platform reports a static's click when the button goes down.
    if (event->button() == Qt::LeftButton) {
        if (CWindowlessPicture* picture = NotifyPictureAt(event->position().toPoint() + pos())) {
            event->accept();
            emit picture->clicked();
            return;
        }
    }
    event->ignore();
}

void CPictureSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a double-click notification on the dialog platform,
    // not a second click; nobody here listens for it.
    if (event->button() == Qt::LeftButton && NotifyPictureAt(event->position().toPoint() + pos()) != nullptr) {
        event->accept();
        return;
    }
    event->ignore();
}
