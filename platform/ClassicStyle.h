// The program's style: Qt's classic "Windows" style, with the few details that the classic dialog
// platform draws otherwise: the edges its style bits give a control, the empty end of a list
// view's header, and the frame of the default push button.
#pragma once

#include <QProxyStyle>
#include <cstdint>

namespace platform {

// The edges around a control, outside in: the modal frame (WS_EX_DLGMODALFRAME), a raised edge
// and a line of the 3D face, 3 pixels; the sunken client edge (WS_EX_CLIENTEDGE, or WS_BORDER,
// which a dialog of the 3D look turns into a client edge), 2 pixels.
struct ControlEdges {
    bool modalFrame = false;
    bool clientEdge = false;

    static ControlEdges Of(std::uint32_t windowStyle, std::uint32_t exStyle);
    int Width() const;
};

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
};

}  // namespace platform
