// The program's style: Qt's classic "Windows" style, with the few details that the classic dialog
// platform draws otherwise: the edges its style bits give a control, the empty end of a list
// view's header, the frame of the default push button; and the platform's own pictures in place
// of Qt's, which change from one Qt to the next: the message boxes' icons and the scroll arrows.
#pragma once

#include <QImage>
#include <QProxyStyle>
#include <QRgb>
#include <map>
#include <tuple>

namespace platform {

class ClassicStyle : public QProxyStyle {
    Q_OBJECT

public:
    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap standardPixmap, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;
    // A window draws its text in the face of the screen it is shown on (FollowScreenFace).
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

private:
    // The arrow of the given picture group in the largest of its squares that fits the option's
    // rectangle at the painter's ratio; nothing when none fits.
    void DrawArrow(int number, const QStyleOption& option, QPainter& painter, const QWidget* widget) const;
    // The arrow's picture at the square's size in a colour, at a device pixel ratio: inked at
    // its first paint and kept, as the arrows are painted over and over in a few colours.
    const QImage& InkedArrow(int number, int square, const QColor& colour, qreal ratio) const;

    struct ArrowInk {
        int number;
        int square;
        QRgb colour;
        qreal ratio;
        bool operator<(const ArrowInk& other) const
        {
            return std::tie(number, square, colour, ratio) < std::tie(other.number, other.square, other.colour, other.ratio);
        }
    };
    mutable std::map<ArrowInk, QImage> m_inkedArrows;
};

}  // namespace platform
