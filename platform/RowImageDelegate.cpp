// Drawing a list box's rows from images of them. A row's image is drawn on the viewport's own
// ground, in the pixel format and at the scale of the surface it goes to, by the style's own
// item painting; copied back at whole device pixels, it gives the same pixels as painting the row
// there would. Whatever could break that is painted the ordinary way.
#include "RowImageDelegate.h"

#include <QAbstractItemView>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Room for the rows of a small list, when the viewport would allow fewer.
constexpr qsizetype kMinimumCacheBytes = qsizetype{1} << 20;
// A row more viewports wide than this is mostly out of sight: its image would cost more to keep
// than to paint.
constexpr int kWidestRowInViewports = 4;
// Row sizes kept: a few screens of different lines.
constexpr qsizetype kSizesKept = 256;

// The surface that the painter fills, when it is one that an image can stand in for.
std::optional<QImage::Format> TargetFormat(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image)
        return std::nullopt;
    const QImage::Format format = static_cast<QImage*>(device)->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    return format;
}

bool Whole(qreal value)
{
    return std::floor(value) == value;
}

// The device pixels per pixel, when the painter scales by a whole number and moves by whole
// device pixels: then an image drawn at a whole pixel lands as the row's painting would.
std::optional<qreal> WholeScale(const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    const qreal ratio = device.m11();
    if (device.type() > QTransform::TxScale || device.m22() != ratio || ratio < 1 || !Whole(ratio) ||
        !Whole(device.dx()) || !Whole(device.dy()))
        return std::nullopt;
    if (painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    return ratio;
}

// The view's viewport, which paints the ground under the rows.
const QWidget* ViewportOf(const QStyleOptionViewItem& option)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view != nullptr ? view->viewport() : nullptr;
}

// The viewport's solid ground under the rows, which the row's image is drawn on.
std::optional<QColor> Ground(const QWidget& viewport)
{
    if (!viewport.autoFillBackground())
        return std::nullopt;
    const QBrush brush = viewport.palette().brush(viewport.backgroundRole());
    if (brush.style() != Qt::SolidPattern || !brush.isOpaque())
        return std::nullopt;
    return brush.color();
}

// A row holding its text and nothing else, which is all the key describes.
bool TextOnly(const QModelIndex& index)
{
    const QMap<int, QVariant> roles = index.model()->itemData(index);
    return roles.size() == 1 && roles.contains(Qt::DisplayRole) && roles.value(Qt::DisplayRole).typeId() == QMetaType::QString;
}

}  // namespace

size_t qHash(const CRowImageDelegate::Key& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.state, key.ratio);
}

size_t qHash(const CRowImageDelegate::SizeKey& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.font, key.features);
}

CRowImageDelegate::CRowImageDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_images(kMinimumCacheBytes), m_sizes(kSizesKept)
{
}

CRowImageDelegate::~CRowImageDelegate() = default;

void CRowImageDelegate::Forget()
{
    m_images.clear();
    m_sizes.clear();
}

void CRowImageDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QWidget* viewport = ViewportOf(option);
    const std::optional<qreal> scale = WholeScale(*painter);
    const std::optional<QImage::Format> format = TargetFormat(*painter);
    const std::optional<QColor> ground = viewport != nullptr ? Ground(*viewport) : std::nullopt;
    // Alternate rows have their shade drawn under them by the view; the dotted focus frame's
    // pattern keeps to the device pixels of the surface, which an image would shift.
    const bool plain = !option.features.testFlag(QStyleOptionViewItem::Alternate) &&
                       !option.state.testFlag(QStyle::State_HasFocus) && option.rect.isValid();
    if (!scale || !format || !ground || !plain || !TextOnly(index) ||
        option.rect.width() > kWidestRowInViewports * std::max(1, viewport->width())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const qreal ratio = *scale;

    const Key key{index.data(Qt::DisplayRole).toString(),
                  option.rect.size(),
                  ratio,
                  *format,
                  ground->rgba(),
                  static_cast<int>(option.state),
                  static_cast<int>(option.features),
                  static_cast<int>(option.displayAlignment),
                  static_cast<int>(option.textElideMode),
                  static_cast<int>(option.direction),
                  static_cast<int>(option.palette.currentColorGroup()),
                  option.palette.cacheKey(),
                  option.font};
    // Room for twice the rows on show: those and the ones that scroll in again.
    const QSize pixels = option.rect.size() * ratio;
    const qsizetype rowBytes = qsizetype{4} * pixels.width() * pixels.height();
    const qsizetype rowsShown = viewport->height() / option.rect.height() + 2;
    m_images.setMaxCost(std::max(kMinimumCacheBytes, 2 * rowsShown * rowBytes));
    if (const QImage* image = m_images.object(key)) {
        painter->drawImage(option.rect.topLeft(), *image);
        return;
    }

    QImage image(option.rect.size() * ratio, *format);
    image.setDevicePixelRatio(ratio);
    image.fill(*ground);
    {
        // The painter's state as the view left it, moved so that the row's place is the image.
        QPainter rowPainter(&image);
        rowPainter.setFont(painter->font());
        rowPainter.setPen(painter->pen());
        rowPainter.setBrush(painter->brush());
        rowPainter.setRenderHints(painter->renderHints());
        rowPainter.setLayoutDirection(painter->layoutDirection());
        rowPainter.setBackground(painter->background());
        rowPainter.setBackgroundMode(painter->backgroundMode());
        rowPainter.translate(-option.rect.topLeft());
        rowPainter.setBrushOrigin(painter->brushOrigin());
        QStyledItemDelegate::paint(&rowPainter, option, index);
    }
    ++m_imagesDrawn;
    painter->drawImage(option.rect.topLeft(), image);
    m_images.insert(key, new QImage(image), image.sizeInBytes());
}

QSize CRowImageDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!TextOnly(index))
        return QStyledItemDelegate::sizeHint(option, index);
    const QWidget* widget = option.widget;
    const bool wraps = option.features.testFlag(QStyleOptionViewItem::WrapText);
    const SizeKey key{index.data(Qt::DisplayRole).toString(),
                      option.font,
                      widget != nullptr ? widget->style() : nullptr,
                      option.decorationSize,
                      static_cast<int>(option.features),
                      static_cast<int>(option.displayAlignment),
                      static_cast<int>(option.decorationPosition),
                      static_cast<int>(option.direction),
                      wraps ? option.rect.width() : 0};
    if (const QSize* size = m_sizes.object(key))
        return *size;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    m_sizes.insert(key, new QSize(size));
    return size;
}
