// The platform's static picture control: a bitmap shown centred, optionally reporting clicks.
#pragma once

#include <QImage>
#include <QLabel>

class QMouseEvent;
class QPaintEvent;

// A bitmap static with SS_CENTERIMAGE: the control keeps its own size and draws the picture
// centred in it, one bitmap pixel to one dialog pixel, scaled by nearest neighbour at any device
// pixel ratio so that it is never blurred. The window text (QLabel::text) is never drawn.
//
// Without the notify style (SS_NOTIFY) the control is transparent to the mouse, as a static is on
// the dialog platform: a click goes to whatever lies beneath it.
class CStaticPicture : public QLabel {
    Q_OBJECT

public:
    explicit CStaticPicture(QWidget* parent = nullptr);

    void SetBitmap(const QImage& image);
    const QImage& GetBitmap() const;

    // SS_NOTIFY: a press of the left button, or assistive technology's press action, emits
    // clicked(). The control offers that action if it has the style when assistive technology
    // first asks about it, which is then kept: the style is given at creation.
    void SetNotify(bool notify);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class AccessibleNotify;

    // Where the picture lies, in the control's own coordinates.
    QRect BitmapRect() const;

    QImage m_bitmap;
    // The bitmap as it is drawn, made when the bitmap is given.
    QImage m_drawable;
    bool m_notify = false;
};
