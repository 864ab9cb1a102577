// The board: drawing its pictures, the clicks on its squares, and the keys of its focus frame.
#include "BoardWidget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "AccessibleNames.h"
#include "BoardAccessible.h"
#include "BoardGeometry.h"
#include "CChip.h"
#include "CFieldItem.h"
#include "game/Format.h"
#include "platform/controls/PicturePainting.h"

namespace {

// A shown picture's bitmap, and its chips over it.
void PaintBitmap(QPainter& painter, const BoardPicture& picture, const QRect& dirty)
{
    if (!picture.IsVisible() || picture.Drawable().isNull() || !picture.Rect().intersects(dirty))
        return;
    platform::DrawPicture(painter, picture.BitmapRect(), picture.Drawable());
    for (const BoardPicture* chip : picture.Children())
        PaintBitmap(painter, *chip, dirty);
}

// The frame on the focused square, one pixel in from its edge, in the border the picture leaves.
QRect FocusFrameRect(std::uint8_t index)
{
    return SquareRect(index).adjusted(1, 1, -1, -1);
}

}  // namespace

BoardWidget::BoardWidget(QWidget* window)
    : QWidget(window)
{
    InstallBoardAccessibility();
    setGeometry(BoardRect());
    // The board is the band of squares and markers round its interior, where the window's own
    // controls lie and take their own clicks. A shape of four rectangles, whatever the pictures:
    // Qt's raster engine clips to a shape at a cost of its height times its rectangles.
    setMask(QRegion(rect()) - QRegion(BoardInterior().translated(-pos())));
    // The board draws all of its shape, ground included, so the window need not draw beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // No tab stop and no click focus: the window gives the board the focus from the keyboard.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(BoardAccessibleName());
}

BoardWidget::~BoardWidget()
{
    // The pictures go while the board is still whole, the last made first; a square takes its
    // chips with it.
    while (!m_pictures.empty()) {
        BoardPicture* last = m_pictures.back();
        m_pictures.pop_back();
        delete last;
    }
    m_squares.fill(nullptr);
    m_chips.fill({});
    m_markers.fill(nullptr);
}

CFieldItem* BoardWidget::AddSquare(const SquareRecord& record, std::uint8_t index)
{
    auto* square = new CFieldItem(this, record, index);
    m_squares[index] = square;
    m_pictures.push_back(square);
    return square;
}

CChip* BoardWidget::AddChip(std::uint8_t square, int player)
{
    auto* chip = new CChip(m_squares[square], player);
    m_chips[static_cast<std::size_t>(player - 1)][square] = chip;
    return chip;
}

BoardPicture* BoardWidget::AddMarker(std::uint8_t index)
{
    auto* marker = new BoardPicture(this, ShopMarkerRect(index));
    marker->setObjectName(QString::fromStdString(Format("marker%d", index)));
    m_markers[index] = marker;
    m_pictures.push_back(marker);
    return marker;
}

const std::vector<BoardPicture*>& BoardWidget::Pictures() const
{
    return m_pictures;
}

CFieldItem* BoardWidget::Square(std::uint8_t index) const
{
    return index < m_squares.size() ? m_squares[index] : nullptr;
}

CChip* BoardWidget::Chip(int player, std::uint8_t square) const
{
    if (player < 1 || player > static_cast<int>(m_chips.size()) || square >= kSquareCount)
        return nullptr;
    return m_chips[static_cast<std::size_t>(player - 1)][square];
}

BoardPicture* BoardWidget::Marker(std::uint8_t index) const
{
    return index < m_markers.size() ? m_markers[index] : nullptr;
}

CFieldItem* BoardWidget::SquareAt(QPoint windowPoint) const
{
    const int index = SquareIndexAt(windowPoint);
    return index < 0 ? nullptr : Square(static_cast<std::uint8_t>(index));
}

std::uint8_t BoardWidget::FocusSquare() const
{
    return m_focusSquare;
}

void BoardWidget::ClickSquare(std::uint8_t index)
{
    // Only an ownable square has information to show.
    if (Square(index) != nullptr && IsPurchasable(index))
        emit infoRequested(index);
}

void BoardWidget::UpdateWindowRect(const QRect& rect)
{
    if (!rect.isEmpty())
        update(rect.translated(-pos()));
}

void BoardWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Nearest neighbour: at a device pixel ratio above 1 each bitmap pixel becomes a block of
    // its own colour, as the pixel art is drawn.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.translate(-pos());
    const QRect dirty = event->rect().translated(pos());
    // The ground first, all of it that is to be drawn again (the shape keeps it off the interior),
    // then the pictures over it.
    painter.fillRect(dirty, palette().color(QPalette::Window));
    for (const BoardPicture* picture : m_pictures)
        PaintBitmap(painter, *picture, dirty);
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = FocusFrameRect(m_focusSquare);
        frame.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    // The dialog platform reports a static's click when the button goes down.
    if (event->button() == Qt::LeftButton) {
        if (CFieldItem* square = SquareAt(event->position().toPoint() + pos())) {
            event->accept();
            ClickSquare(square->Index());
            return;
        }
    }
    event->ignore();
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a double-click notification on the dialog platform,
    // not a second click; nobody here listens for it.
    if (event->button() == Qt::LeftButton && SquareAt(event->position().toPoint() + pos()) != nullptr) {
        event->accept();
        return;
    }
    event->ignore();
}

void BoardWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The frame goes round the ring in the order of play, whatever side of the board it is on:
    // Right and Down forward, Left and Up back, from the last square to the start and back.
    constexpr int kLast = kSquareCount - 1;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        SetFocusSquare(static_cast<std::uint8_t>((m_focusSquare + 1) % kSquareCount));
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        SetFocusSquare(static_cast<std::uint8_t>((m_focusSquare + kLast) % kSquareCount));
        break;
    case Qt::Key_Home:
        SetFocusSquare(0);
        break;
    case Qt::Key_End:
        SetFocusSquare(kLast);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Accepted whatever the square does, so that Enter does not close the window. A square
        // with no information opens nothing, as its click does; from the keyboard it says so.
        if (Square(m_focusSquare) != nullptr && !IsPurchasable(m_focusSquare))
            emit noInformation(m_focusSquare);
        else
            ClickSquare(m_focusSquare);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BoardWidget::SetFocusSquare(std::uint8_t index)
{
    if (index == m_focusSquare || index >= kSquareCount)
        return;
    UpdateWindowRect(SquareRect(m_focusSquare));
    m_focusSquare = index;
    UpdateWindowRect(SquareRect(m_focusSquare));
    ReportFocusSquare();
}

void BoardWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    UpdateWindowRect(SquareRect(m_focusSquare));
    // After the window's own report that the board took the focus, which comes once the focus
    // has moved.
    QMetaObject::invokeMethod(this, &BoardWidget::ReportFocusSquare, Qt::QueuedConnection);
}

void BoardWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    UpdateWindowRect(SquareRect(m_focusSquare));
}

void BoardWidget::ReportFocusSquare()
{
    if (hasFocus()) {
        if (CFieldItem* square = Square(m_focusSquare))
            SendAccessibleEvent(square, QAccessible::Focus);
    }
}
