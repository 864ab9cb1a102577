// The windowless picture control: a static picture that its surface draws, hit-tests and reads out.
#pragma once

#include <QAccessible>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <vector>

class CPictureSurface;

// A bitmap static with SS_CENTERIMAGE and no window of its own: its surface (CPictureSurface)
// draws it as CStaticPicture draws itself, centred, one bitmap pixel to one dialog pixel, never
// blurred, and gives it the mouse and the accessibility bus as a window would. A picture of the
// surface lies in the client coordinates of the surface's window; a child picture lies in its
// parent picture's own coordinates, is drawn over it, clipped to it, and hidden with it.
//
// Without the notify style the picture is transparent to the mouse: a press goes to whatever lies
// beneath it, its parent picture or the window.
class CWindowlessPicture : public QObject {
    Q_OBJECT

public:
    explicit CWindowlessPicture(CPictureSurface* surface);
    explicit CWindowlessPicture(CWindowlessPicture* parent);
    ~CWindowlessPicture() override;

    void SetBitmap(const QImage& image);
    const QImage& GetBitmap() const;

    // SS_NOTIFY: a press of the left button, or assistive technology's press action, emits
    // clicked(). The picture offers that action if it has the style when assistive technology
    // first asks about it, which is then kept: the style is given at creation.
    void SetNotify(bool notify);
    bool HasNotify() const;

    void SetRect(const QRect& rect);
    const QRect& Rect() const;
    // The rectangle in the client coordinates of the surface's window.
    QRect WindowRect() const;

    // A new picture is visible, as a child window is that nobody hid.
    void SetVisible(bool visible);
    bool IsVisible() const;
    // Whether it is on the screen now: it, every parent picture and the surface are visible.
    bool IsShown() const;

    void SetAccessibleName(const QString& name);
    const QString& AccessibleName() const;

    CPictureSurface* Surface() const;
    CWindowlessPicture* ParentPicture() const;
    // The child pictures in the order of their creation, which is the order they are drawn in.
    const std::vector<CWindowlessPicture*>& Children() const;

    // What a picture clips itself and its children to, in the window's coordinates: its
    // rectangle within its parent's.
    QRect ClipRect() const;
    // Where its bitmap lies, centred by integer halves, in the window's coordinates.
    QRect BitmapRect() const;

signals:
    void clicked();

private:
    // Asks the surface to draw the picture's rectangle again.
    void Repaint() const;
    bool ParentsShown() const;
    void SendAccessibleEvent(QAccessible::Event type);

    CPictureSurface* m_surface;
    CWindowlessPicture* m_parent = nullptr;
    std::vector<CWindowlessPicture*> m_children;
    QImage m_bitmap;
    QRect m_rect;
    QString m_accessibleName;
    bool m_visible = true;
    bool m_notify = false;
};
