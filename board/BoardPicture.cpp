// A picture of the board: its state, the repaints its changes ask for and the bus events they send.
#include "BoardPicture.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "BoardAccessible.h"
#include "platform/controls/PicturePainting.h"

BoardPicture::BoardPicture(QWidget* board, const QRect& rect)
    : QObject(board)
    , m_board(board)
    , m_rect(rect)
{
}

BoardPicture::BoardPicture(BoardPicture* parent, const QRect& rect)
    : QObject(parent)
    , m_board(parent->m_board)
    , m_parent(parent)
    , m_rect(rect)
{
    m_parent->m_children.push_back(this);
}

BoardPicture::~BoardPicture()
{
    // The chips go first, while their square still knows them; the board deletes its pictures
    // while it is still whole.
    while (!m_children.empty())
        delete m_children.back();
    Repaint();
    if (m_parent != nullptr)
        std::erase(m_parent->m_children, this);
}

QWidget* BoardPicture::Board() const
{
    return m_board;
}

BoardPicture* BoardPicture::ParentPicture() const
{
    return m_parent;
}

const std::vector<BoardPicture*>& BoardPicture::Children() const
{
    return m_children;
}

const QRect& BoardPicture::Rect() const
{
    return m_rect;
}

void BoardPicture::SetBitmap(const QImage& image)
{
    m_bitmap = image;
    m_drawable = platform::DrawableBitmap(image);
    Repaint();
}

const QImage& BoardPicture::GetBitmap() const
{
    return m_bitmap;
}

const QImage& BoardPicture::Drawable() const
{
    return m_drawable;
}

QRect BoardPicture::BitmapRect() const
{
    return platform::CentredBitmapRect(m_rect, m_bitmap.size());
}

void BoardPicture::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    Repaint();
    // A window tells assistive technology when it comes on the screen, and when it is hidden
    // once it exists, whether it could be seen or not.
    if (visible ? m_board->isVisible() : m_board->window()->windowHandle() != nullptr)
        SendAccessibleEvent(this, visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

bool BoardPicture::IsVisible() const
{
    return m_visible;
}

bool BoardPicture::IsShown() const
{
    return m_visible && m_board->isVisible();
}

void BoardPicture::SetAccessibleName(const QString& name)
{
    if (name == m_accessibleName)
        return;
    m_accessibleName = name;
    SendAccessibleEvent(this, QAccessible::NameChanged);
}

const QString& BoardPicture::AccessibleName() const
{
    return m_accessibleName;
}

void BoardPicture::Repaint() const
{
    // The rectangle is the window's; the board lies in the window where the geometry puts it.
    if (!m_rect.isEmpty())
        m_board->update(m_rect.translated(-m_board->pos()));
}
