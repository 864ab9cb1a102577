// One picture that the board draws: a square, a chip or a shop marker, and what it shows.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <vector>

class QWidget;

// A picture at a fixed place of the board, as a bitmap static with SS_CENTERIMAGE shows it: the
// bitmap centred in the rectangle, one bitmap pixel to one dialog pixel. It has no window of its
// own; the board draws it, and reads it to assistive technology as its own child (a chip as its
// square's). Changing what it shows repaints its rectangle and tells assistive technology what
// a picture control would: that it came or went, or was renamed. The board makes its pictures
// and keeps their index (BoardWidget); a picture knows the board only as the widget it is drawn on.
class BoardPicture : public QObject {
    Q_OBJECT

public:
    // A picture of the board (a square or a marker), rect in the board's window.
    BoardPicture(QWidget* board, const QRect& rect);
    ~BoardPicture() override;

    QWidget* Board() const;
    // The square a chip stands in; null for a square or a marker.
    BoardPicture* ParentPicture() const;
    // A square's chips, in the order they were made.
    const std::vector<BoardPicture*>& Children() const;
    // Where it lies in the client area of the board's window.
    const QRect& Rect() const;

    void SetBitmap(const QImage& image);
    // What it shows: a test seam, read by the tests alone.
    const QImage& GetBitmap() const;
    // The bitmap as drawn, where it lies.
    const QImage& Drawable() const;
    QRect BitmapRect() const;

    // A new picture is visible, as a child window is that nobody hid.
    void SetVisible(bool visible);
    bool IsVisible() const;
    // Whether it is on the screen: visible on a visible board.
    bool IsShown() const;

    void SetAccessibleName(const QString& name);
    const QString& AccessibleName() const;

protected:
    // A picture inside another one (a chip in its square): rect in the window, inside the other's.
    BoardPicture(BoardPicture* parent, const QRect& rect);

private:
    void Repaint() const;

    QWidget* m_board;
    BoardPicture* m_parent = nullptr;
    std::vector<BoardPicture*> m_children;
    QRect m_rect;
    QImage m_bitmap;
    QImage m_drawable;
    QString m_accessibleName;
    bool m_visible = true;
};
