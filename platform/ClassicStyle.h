// The program's style: Qt's classic "Windows" style, with the few details that the classic dialog
// platform draws otherwise: the edges its style bits give a control, the empty end of a list
// view's header, and the frame of the default push button.
#pragma once

#include <QProxyStyle>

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
    // A window draws its text in the face of the screen it is shown on (FollowScreenFace).
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
};

}  // namespace platform
