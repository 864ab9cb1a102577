// The platform's static picture control: a bitmap shown centred.
#pragma once

#include <QImage>
#include <QLabel>

class QPaintEvent;

// A bitmap static with SS_CENTERIMAGE: the control keeps its own size and draws the picture
// centred in it, one bitmap pixel to one dialog pixel, scaled by nearest neighbour at any device
// pixel ratio so that it is never blurred. The window text (QLabel::text) is never drawn.
//
// The control is transparent to the mouse, as a static without the notify style is on the
// dialog platform: a click goes to whatever lies beneath it.
class StaticPicture : public QLabel {
    Q_OBJECT

public:
    explicit StaticPicture(QWidget* parent = nullptr);

    void SetBitmap(const QImage& image);
    const QImage& GetBitmap() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the picture lies, in the control's own coordinates.
    QRect BitmapRect() const;

    QImage m_bitmap;
    // The bitmap as it is drawn, made when the bitmap is given.
    QImage m_drawable;
};
