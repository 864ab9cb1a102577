// Small pictures made by the tests, and reading back what a control drew.
#pragma once

#include <QColor>
#include <QImage>
#include <QSet>
#include <QWidget>

namespace testpictures {

// The pale green ground of every dialog.
inline const QColor kGround(192, 220, 192);

// A picture of the given size whose pixels are all different and far from the ground, so that
// where each lands after drawing can be told.
QImage Gradient(int width, int height);

// A parent window with the dialog's ground, shown on the offscreen platform.
class GroundWindow : public QWidget {
public:
    explicit GroundWindow(QSize size);
};

// The widget as drawn, in device pixels.
QImage Grab(QWidget& widget);

// Every colour of an image.
QSet<QRgb> Colours(const QImage& image);

}  // namespace testpictures
