// The classic details over Qt's "Windows" style.
#include "platform/look/ClassicStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/look/DialogFace.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"
#include "res/PictureTable.h"
#include "res/Resources.h"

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

// The platform's icon group that stands for one of Qt's message box icons; 0 for any other picture.
int MessageBoxIconOf(QStyle::StandardPixmap picture)
{
    switch (picture) {
    case QStyle::SP_MessageBoxQuestion: return art::kQuestionIcon;
    case QStyle::SP_MessageBoxWarning: return art::kExclamationIcon;
    case QStyle::SP_MessageBoxInformation: return art::kInformationIcon;
    case QStyle::SP_MessageBoxCritical: return art::kStopIcon;
    default: return 0;
    }
}

// The scroll arrow's group for one of Qt's arrow primitives; 0 for any other primitive.
int ArrowOf(QStyle::PrimitiveElement element)
{
    const auto number = [](art::ArrowDirection direction) { return art::FindScrollArrow(direction)->number; };
    switch (element) {
    case QStyle::PE_IndicatorArrowUp: return number(art::ArrowDirection::Up);
    case QStyle::PE_IndicatorArrowDown: return number(art::ArrowDirection::Down);
    case QStyle::PE_IndicatorArrowLeft: return number(art::ArrowDirection::Left);
    case QStyle::PE_IndicatorArrowRight: return number(art::ArrowDirection::Right);
    default: return 0;
    }
}

// The arrow's black ink in another colour, at the painter's ratio.
QImage Inked(const QImage& arrow, const QColor& colour, qreal ratio)
{
    QImage inked = arrow.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&inked);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(inked.rect(), colour);
    painter.end();
    inked.setDevicePixelRatio(ratio);
    return inked;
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
    if (const int arrow = ArrowOf(element); arrow != 0) {
        DrawArrow(arrow, *option, *painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::DrawArrow(int number, const QStyleOption& option, QPainter& painter, const QWidget* widget) const
{
    const QRect& rect = option.rect;
    const int side = std::min(rect.width(), rect.height());
    const qreal ratio = painter.device()->devicePixelRatio();
    const int deviceSide = static_cast<int>(std::lround(side * ratio));
    const auto fits = std::find_if(art::kArrowSizes.begin(), art::kArrowSizes.end(),
                                   [deviceSide](const art::ArrowSize& size) { return size.square <= deviceSide; });
    if (side <= 1 || fits == art::kArrowSizes.end())
        return;
    const auto inked = [this, number, square = fits->square, ratio](const QColor& colour) -> const QImage& {
        return InkedArrow(number, square, colour, ratio);
    };
    // The arrow's square stands in the middle of the rectangle, in whole pixels of the device; a
    // pressed button moves it down and to the right by the button's shift, a device pixel a step.
    const int margin = (deviceSide - fits->square) / 2;
    int shiftX = margin;
    int shiftY = margin;
    if ((option.state & State_Sunken) != 0) {
        shiftX += proxy()->pixelMetric(PM_ButtonShiftHorizontal, &option, widget);
        shiftY += proxy()->pixelMetric(PM_ButtonShiftVertical, &option, widget);
    }
    const QPointF at(rect.x() + (rect.width() - side) / 2 + shiftX / ratio,
                     rect.y() + (rect.height() - side) / 2 + shiftY / ratio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if ((option.state & State_Enabled) == 0) {
        // A disabled arrow is etched: its light copy a device pixel down and to the right.
        painter.drawImage(at + QPointF(1 / ratio, 1 / ratio), inked(option.palette.color(QPalette::Light)));
        painter.drawImage(at, inked(option.palette.color(QPalette::Mid)));
    } else {
        painter.drawImage(at, inked(option.palette.color(QPalette::ButtonText)));
    }
    painter.restore();
}

const QImage& ClassicStyle::InkedArrow(int number, int square, const QColor& colour, qreal ratio) const
{
    const auto [entry, isNew] = m_inkedArrows.try_emplace(ArrowInk{number, square, colour.rgba(), ratio});
    if (isNew)
        entry->second = Inked(res::LoadIconImage(number, square), colour, ratio);
    return entry->second;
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

QIcon ClassicStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (const int number = MessageBoxIconOf(standardIcon); number != 0)
        return res::LoadIcon(number);
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

QPixmap ClassicStyle::standardPixmap(StandardPixmap standardPixmap, const QStyleOption* option,
                                     const QWidget* widget) const
{
    if (const int number = MessageBoxIconOf(standardPixmap); number != 0)
        return QPixmap::fromImage(res::LoadIconImage(number, art::kMessageBoxIconSize));
    return QProxyStyle::standardPixmap(standardPixmap, option, widget);
}

void ClassicStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (widget->isWindow())
        FollowScreenFace(*widget);
}

}  // namespace platform
