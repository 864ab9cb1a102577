// The ink of a label's text: the box of the pixels that differ from the label's ground, in the
// device pixels of a grab, and the same for the label's text drawn at a ratio of 1.
#pragma once

#include <QRect>
#include <QSizeF>

class QColor;
class QImage;
class QLabel;

// The box of the pixels of image that differ from the ground; empty when there are none.
QRect InkBox(const QImage& image, const QColor& ground);

// The ink of the label as it is shown now, in device pixels.
QRect ShownInk(const QLabel& label);

// The ink of the label's text drawn as the label draws it, in its scale-1 face and at a ratio
// of 1: what the label showed on a display that does not scale.
QRect ScaleOneInk(const QLabel& label);

// ShownInk over ScaleOneInk, in width and height.
QSizeF InkScale(const QLabel& label);
