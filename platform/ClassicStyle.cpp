// The classic details over Qt's "Windows" style.
#include "ClassicStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <cstdint>

#include "DialogFace.h"
#include "WindowProperties.h"
#include "res/DialogTemplate.h"

namespace platform {

namespace {

constexpr int kEdge = 2;        // a raised or sunken edge: two lines
constexpr int kModalFrame = 3;  // a raised edge and a line of the face

// The edges around a control, outside in: the modal frame (WS_EX_DLGMODALFRAME), a raised edge
// and a line of the 3D face, 3 pixels; the sunken client edge (WS_EX_CLIENTEDGE, or WS_BORDER,
// which a dialog of the 3D look turns into a client edge), 2 pixels.
struct ControlEdges {
    bool modalFrame = false;
    bool clientEdge = false;

    int Width() const { return (modalFrame ? kModalFrame : 0) + (clientEdge ? kEdge : 0); }
};

// One line of an edge, as the platform lays it: the top and left in one colour, the bottom and
// right in the other, which also takes the top-right and bottom-left corners.
void DrawEdgeLine(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}

// The palette's roles hold the platform's 3D colours: Light the highlight, Midlight the light,
// Button the face, Dark the shadow, Shadow the dark shadow.
void DrawEdges(QPainter& painter, QRect rect, const QPalette& palette, ControlEdges edges)
{
    if (edges.modalFrame) {
        DrawEdgeLine(painter, rect, palette.color(QPalette::Midlight), palette.color(QPalette::Shadow));
        DrawEdgeLine(painter, rect.adjusted(1, 1, -1, -1), palette.color(QPalette::Light),
                     palette.color(QPalette::Dark));
        const QRect face = rect.adjusted(kEdge, kEdge, -kEdge, -kEdge);
        DrawEdgeLine(painter, face, palette.color(QPalette::Button), palette.color(QPalette::Button));
        rect.adjust(kModalFrame, kModalFrame, -kModalFrame, -kModalFrame);
    }
    if (edges.clientEdge) {
        DrawEdgeLine(painter, rect, palette.color(QPalette::Dark), palette.color(QPalette::Light));
        DrawEdgeLine(painter, rect.adjusted(1, 1, -1, -1), palette.color(QPalette::Shadow),
                     palette.color(QPalette::Midlight));
    }
}

// A control's edges; a top-level window's frame is the window manager's.
ControlEdges EdgesOf(const QWidget* widget)
{
    if (widget == nullptr || widget->isWindow())
        return {};
    const std::uint32_t exStyle = GetWindowExStyle(widget);
    return {HasStyle(exStyle, style::WS_EX_DLGMODALFRAME),
            HasStyle(exStyle, style::WS_EX_CLIENTEDGE) || HasStyle(GetWindowStyle(widget), style::WS_BORDER)};
}

}  // namespace

ClassicStyle::ClassicStyle()
    : QProxyStyle(QStringLiteral("Windows"))
{
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    // Qt draws the inner line of a sunken frame in the window colour at the bottom and right;
    // the platform draws the control's edges in its 3D colours, and a modal frame outside them.
    if (element == PE_Frame) {
        if (const ControlEdges edges = EdgesOf(widget); edges.Width() > 0) {
            DrawEdges(*painter, option->rect, option->palette, edges);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == CE_HeaderEmptyArea && (option->state & State_Horizontal) != 0) {
        // The header goes on past the last column as one empty section, open at the right.
        QStyleOptionHeader empty;
        empty.QStyleOption::operator=(*option);
        empty.state |= State_Raised;
        empty.rect = option->rect.adjusted(0, 0, kEdge, 0);
        painter->save();
        painter->setClipRect(option->rect);
        proxy()->drawControl(CE_HeaderSection, &empty, painter, widget);
        painter->restore();
        return;
    }
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        button != nullptr && element == CE_PushButton) {
        // The platform draws the default button's frame and sets the bevel inside it; any other
        // push button's bevel takes its whole rectangle. Qt sets it in for every button that may
        // become the default one.
        QStyleOptionButton classic = *button;
        if ((classic.features & QStyleOptionButton::DefaultButton) != 0)
            classic.features |= QStyleOptionButton::AutoDefaultButton;
        else
            classic.features &= ~QStyleOptionButton::ButtonFeatures(QStyleOptionButton::AutoDefaultButton);
        QProxyStyle::drawControl(element, &classic, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_DefaultFrameWidth && qstyleoption_cast<const QStyleOptionFrame*>(option) != nullptr) {
        if (const ControlEdges edges = EdgesOf(widget); edges.Width() > 0)
            return edges.Width();
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ClassicStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (widget->isWindow())
        FollowScreenFace(*widget);
}

}  // namespace platform
