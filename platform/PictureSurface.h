// The picture surface: one widget that draws a window's windowless pictures and takes their clicks.
#pragma once

#include <QWidget>
#include <vector>

class CWindowlessPicture;
class QMouseEvent;
class QPaintEvent;

// A child widget of a window that stands for many picture controls at once (CWindowlessPicture):
// it draws them in the order of their creation, each child over its parent, repaints only the
// rectangle of a picture that changed, and gives a press to the topmost notify picture under the
// mouse. A press anywhere else, and every other mouse event, goes on to the window as it would
// from a static without the notify style. It draws no ground of its own.
//
// The window keeps the surface beneath its other controls. Assistive technology sees no surface:
// the window's accessible children are its other controls and then the surface's pictures, each
// with its children, as the windows that the pictures stand for would be.
class CPictureSurface : public QWidget {
    Q_OBJECT

public:
    explicit CPictureSurface(QWidget* window);
    ~CPictureSurface() override;

    // The pictures of the surface itself, not their children, in the order of their creation.
    const std::vector<CWindowlessPicture*>& Pictures() const;

    // The notify picture that a press at the point of the window's client area goes to, or none.
    CWindowlessPicture* NotifyPictureAt(QPoint windowPoint) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class CWindowlessPicture;
    void Add(CWindowlessPicture* picture);
    void Remove(CWindowlessPicture* picture);
    // Draws again the part of the window's client area that the rectangle covers.
    void UpdateWindowRect(const QRect& rect);

    std::vector<CWindowlessPicture*> m_pictures;
};
