// The windowless picture: its state, the repaints its changes ask for and the bus events they send.
#include "WindowlessPicture.h"

#include <algorithm>

#include "PicturePainting.h"
#include "PictureSurface.h"

CWindowlessPicture::CWindowlessPicture(CPictureSurface* surface)
    : QObject(surface)
    , m_surface(surface)
{
    m_surface->Add(this);
}

CWindowlessPicture::CWindowlessPicture(CWindowlessPicture* parent)
    : QObject(parent)
    , m_surface(parent->m_surface)
    , m_parent(parent)
{
    m_parent->m_children.push_back(this);
}

CWindowlessPicture::~CWindowlessPicture()
{
    // The children go first, while this picture still knows them.
    while (!m_children.empty())
        delete m_children.back();
    Repaint();
    if (m_parent != nullptr)
        std::erase(m_parent->m_children, this);
    else
        m_surface->Remove(this);
}

void CWindowlessPicture::SetBitmap(const QImage& image)
{
    m_bitmap = image;
    Repaint();
}

const QImage& CWindowlessPicture::GetBitmap() const
{
    return m_bitmap;
}

void CWindowlessPicture::SetNotify(bool notify)
{
    m_notify = notify;
}

bool CWindowlessPicture::HasNotify() const
{
    return m_notify;
}

void CWindowlessPicture::SetRect(const QRect& rect)
{
    if (rect == m_rect)
        return;
    Repaint();
    m_rect = rect;
    Repaint();
}

const QRect& CWindowlessPicture::Rect() const
{
    return m_rect;
}

QRect CWindowlessPicture::WindowRect() const
{
    return m_parent != nullptr ? m_rect.translated(m_parent->WindowRect().topLeft()) : m_rect;
}

void CWindowlessPicture::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    Repaint();
    // A window tells assistive technology when it comes on the screen, which a child of a hidden
    // parent does not, and when it is hidden once it exists, inside a hidden parent too.
    if (visible ? ParentsShown() : m_surface->testAttribute(Qt::WA_WState_Created))
        SendAccessibleEvent(visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

bool CWindowlessPicture::IsVisible() const
{
    return m_visible;
}

bool CWindowlessPicture::IsShown() const
{
    return m_visible && ParentsShown();
}

bool CWindowlessPicture::ParentsShown() const
{
    return m_parent != nullptr ? m_parent->IsShown() : m_surface->isVisible();
}

void CWindowlessPicture::SetAccessibleName(const QString& name)
{
    if (name == m_accessibleName)
        return;
    m_accessibleName = name;
    SendAccessibleEvent(QAccessible::NameChanged);
}

const QString& CWindowlessPicture::AccessibleName() const
{
    return m_accessibleName;
}

CPictureSurface* CWindowlessPicture::Surface() const
{
    return m_surface;
}

CWindowlessPicture* CWindowlessPicture::ParentPicture() const
{
    return m_parent;
}

const std::vector<CWindowlessPicture*>& CWindowlessPicture::Children() const
{
    return m_children;
}

QRect CWindowlessPicture::ClipRect() const
{
    const QRect rect = WindowRect();
    return m_parent != nullptr ? rect & m_parent->ClipRect() : rect;
}

QRect CWindowlessPicture::BitmapRect() const
{
    return platform::CentredBitmapRect(WindowRect(), m_bitmap.size());
}

void CWindowlessPicture::Repaint() const
{
    if (m_parent == nullptr || m_parent->IsShown())
        m_surface->UpdateWindowRect(ClipRect());
}

void CWindowlessPicture::SendAccessibleEvent(QAccessible::Event type)
{
    // Without a client on the bus no interface is made for the event.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, type);
    QAccessible::updateAccessibility(&event);
}
