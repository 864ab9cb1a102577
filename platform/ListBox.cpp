// The list box's places, scrolling, keyboard moves and painting, worked out from the row count and
// the one row size instead of a table of every row's place.
#include "ListBox.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStylePainter>
#include <algorithm>
#include <climits>

#include "RowImageDelegate.h"

CListBox::CListBox(QWidget* parent) : QListWidget(parent), m_rowDelegate(new CRowImageDelegate(this))
{
    setUniformItemSizes(true);
    setItemDelegate(m_rowDelegate);
}

CListBox::~CListBox() = default;

void CListBox::ClearLayout()
{
    m_itemSize = QSize();
    m_laidOutRows = 0;
}

void CListBox::ExecutePostedLayout() const
{
    // Qt lays a view out when it is first asked where a row is, once the rows have changed.
    const_cast<CListBox*>(this)->executeDelayedItemsLayout();
}

QSize CListBox::ItemSize() const
{
    // The last row is probably the widest: Qt's view takes its size for every row, and so the
    // list's width follows its newest line.
    if (!m_itemSize.isValid()) {
        const QModelIndex sample = model()->index(model()->rowCount(rootIndex()) - 1, modelColumn(), rootIndex());
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QAbstractItemDelegate* delegate = itemDelegateForIndex(sample);
        m_itemSize = delegate != nullptr ? delegate->sizeHint(option, sample) : QSize();
    }
    return m_itemSize;
}

QModelIndex CListBox::Row(int row) const
{
    return model()->index(row, modelColumn(), rootIndex());
}

bool CListBox::IsListRow(const QModelIndex& index) const
{
    return index.row() >= 0 && index.column() >= 0 && index.model() == model() && index.parent() == rootIndex() &&
           index.column() == modelColumn();
}

QRect CListBox::ItemRect(int row) const
{
    // A row not laid out has Qt's empty place, one pixel above and left of the contents.
    if (row < 0 || row >= m_laidOutRows)
        return {-1, -1, 0, 0};
    const QSize size = m_itemSize;
    // Each row is as wide as the viewport, or as its own size when that is wider; Qt keeps a
    // row's size in shorts.
    const int width = std::min(std::max(size.width(), viewport()->width()), int{SHRT_MAX});
    return {QPoint(0, row * size.height()), QSize(width, std::min(size.height(), int{SHRT_MAX}))};
}

QRect CListBox::FlipX(const QRect& rect) const
{
    const int mirror = std::max(viewport()->width(), m_contentsSize.width());
    return {mirror - rect.x() - rect.width(), rect.y(), rect.width(), rect.height()};
}

QRect CListBox::RectForIndex(const QModelIndex& index) const
{
    if (!IsListRow(index))
        return {};
    ExecutePostedLayout();
    const QRect item = ItemRect(index.row());
    return isRightToLeft() ? FlipX(item) : item;
}

QRect CListBox::visualRect(const QModelIndex& index) const
{
    QRect rect = RectForIndex(index);
    if (!rect.isValid())
        return rect;
    rect.setLeft(0);
    rect.setWidth(std::max(rect.width(), std::max(m_contentsSize.width(), viewport()->width())));
    return rect.translated(-horizontalOffset(), -verticalOffset());
}

CListBox::RowSpan CListBox::IntersectingRows(const QRect& area, bool layout) const
{
    if (layout)
        ExecutePostedLayout();
    const QRect normal = isRightToLeft() ? FlipX(area.normalized()) : area.normalized();
    const int rows = m_laidOutRows;
    const int height = m_itemSize.height();
    // One column from x = 0 to the right, ending at the bottom of the last row; an area that
    // starts just there still meets the last row, as in Qt's view.
    if (rows == 0 || normal.right() < 0 || rows * height < normal.top())
        return {};
    // From the last row that starts at or above the area's top (the first row when none does),
    // down to the last that starts at or above its bottom.
    RowSpan span;
    if (normal.top() < 0)
        span.first = 0;
    else
        span.first = height > 0 ? std::min(normal.top() / height, rows - 1) : rows - 1;
    if (normal.bottom() < 0)
        span.last = -1;
    else
        span.last = height > 0 ? std::min(normal.bottom() / height, rows - 1) : rows - 1;
    span.last = std::max(span.last, span.first - 1);
    return span;
}

QModelIndexList CListBox::IntersectingSet(const QRect& area) const
{
    QModelIndexList indexes;
    const RowSpan span = IntersectingRows(area, true);
    for (int row = span.first; row <= span.last; ++row)
        indexes.append(Row(row));
    return indexes;
}

QModelIndex CListBox::indexAt(const QPoint& point) const
{
    const RowSpan span = IntersectingRows(QRect(point.x() + horizontalOffset(), point.y() + verticalOffset(), 1, 1), true);
    if (span.last < span.first)
        return {};
    const QModelIndex index = Row(span.last);
    return visualRect(index).contains(point) ? index : QModelIndex();
}

int CListBox::verticalOffset() const
{
    if (verticalScrollMode() == ScrollPerItem && m_laidOutRows > 0) {
        const int value = verticalScrollBar()->value();
        return value <= m_laidOutRows ? value * m_itemSize.height() : 0;
    }
    return verticalScrollBar()->value();
}

void CListBox::scrollContentsBy(int dx, int dy)
{
    if (m_laidOutRows == 0)
        return;
    if (verticalScrollMode() == ScrollPerItem && dy != 0) {
        // The scroll bar counts rows; the viewport moves by their height.
        const int current = std::clamp(verticalScrollBar()->value(), 0, m_laidOutRows);
        const int previous = std::clamp(current + dy, 0, m_laidOutRows);
        dy = (previous - current) * m_itemSize.height();
    }
    if (isRightToLeft())
        dx = -dx;
    scrollDirtyRegion(dx, dy);
    viewport()->scroll(dx, dy);
}

void CListBox::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.parent() != rootIndex() || index.column() != modelColumn())
        return;
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    const bool above = hint == EnsureVisible && rect.top() < area.top();
    const bool below = hint == EnsureVisible && rect.bottom() > area.bottom();
    if (verticalScrollMode() != ScrollPerItem) {
        int value = verticalScrollBar()->value();
        if (hint == PositionAtTop || above)
            value += rect.top();
        else if (hint == PositionAtBottom || below)
            value += std::min(rect.top(), rect.bottom() - area.height() + 1);
        else if (hint == PositionAtCenter)
            value += rect.top() - ((area.height() - rect.height()) / 2);
        verticalScrollBar()->setValue(value);
        return;
    }
    const int value = m_laidOutRows == 0 ? 0 : std::clamp(verticalScrollBar()->value(), 0, m_laidOutRows);
    if (above)
        hint = PositionAtTop;
    else if (below)
        hint = PositionAtBottom;
    const int row = VisualIndex(index);
    if (hint == EnsureVisible || row < 0) {
        verticalScrollBar()->setValue(value);
        return;
    }
    // The rows that fit in the viewport with this one at their bottom: Qt counts the row above
    // them in too, unless one row alone is all that fits.
    const int height = m_itemSize.height();
    const int fit = height > 0 ? area.height() / height : INT_MAX;
    const int top = fit < 2 ? row : std::max(0, row + 1 - fit);
    const int count = row - top + 1;
    int target = value;
    if (hint == PositionAtTop)
        target = row;
    else if (hint == PositionAtBottom)
        target = row - count + 1;
    else if (hint == PositionAtCenter)
        target = row - count / 2;
    verticalScrollBar()->setValue(target);
}

int CListBox::VisualIndex(const QModelIndex& index) const
{
    ExecutePostedLayout();
    return index.isValid() && index.row() < m_laidOutRows ? index.row() : -1;
}

void CListBox::doItemsLayout()
{
    Q_ASSERT(viewMode() == ListMode && flow() == TopToBottom && !isWrapping() && spacing() == 0 &&
             !gridSize().isValid() && uniformItemSizes());
    // Showing a scroll bar resizes the viewport, which must not start another layout.
    const State previous = state();
    setState(ExpandingState);
    ClearLayout();
    if (model()->columnCount(rootIndex()) > 0) {
        // The viewport first takes the size its scroll bars leave it.
        setViewportMargins(viewportMargins());
        const int rows = model()->rowCount(rootIndex());
        if (rows > 0) {
            const QSize size = ItemSize();
            m_laidOutRows = rows;
            m_contentsSize = QSize(size.width(), rows * size.height());
        }
    }
    QAbstractItemView::doItemsLayout();
    setState(previous);
}

void CListBox::UpdateHorizontalScrollBar()
{
    QScrollBar* bar = horizontalScrollBar();
    bar->setSingleStep(ItemSize().width());
    bar->setPageStep(viewport()->width());
    // With both bars as needed, a bar that the contents do not need is hidden at once: otherwise
    // each bar could make room for the other in turn, for ever.
    const bool bothAsNeeded =
        verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    const QSize area = contentsRect().marginsRemoved(viewportMargins()).size();
    const bool verticalWanted = m_contentsSize.height() > area.height();
    const int width = verticalWanted ? area.width() - verticalScrollBar()->width() : area.width();
    if (bothAsNeeded && m_contentsSize.width() <= width)
        bar->setRange(0, 0);
    else
        bar->setRange(0, m_contentsSize.width() - viewport()->width());
}

void CListBox::UpdateVerticalScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    if (verticalScrollMode() == ScrollPerItem) {
        if (m_laidOutRows <= 0) {
            bar->setRange(0, 0);
            return;
        }
        // A page is as many whole rows as the viewport holds, or every row when all fit.
        const int height = m_itemSize.height();
        int page = 0;
        if (m_contentsSize.height() <= viewport()->height())
            page = m_laidOutRows + 1;
        else if (height > 0)
            page = viewport()->height() / height;
        bar->setSingleStep(1);
        bar->setPageStep(page);
        bar->setRange(0, m_laidOutRows - page);
        return;
    }
    bar->setSingleStep(ItemSize().height());
    bar->setPageStep(viewport()->height());
    const bool bothAsNeeded =
        verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    const QSize area = contentsRect().marginsRemoved(viewportMargins()).size();
    const bool horizontalWanted = m_contentsSize.width() > area.width();
    const int height = horizontalWanted ? area.height() - horizontalScrollBar()->height() : area.height();
    if (bothAsNeeded && m_contentsSize.height() <= height)
        bar->setRange(0, 0);
    else
        bar->setRange(0, m_contentsSize.height() - viewport()->height());
}

void CListBox::updateGeometries()
{
    if (geometry().isEmpty() || model()->rowCount(rootIndex()) <= 0 || model()->columnCount(rootIndex()) <= 0) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
    } else {
        UpdateHorizontalScrollBar();
        UpdateVerticalScrollBar();
    }
    QAbstractItemView::updateGeometries();
    // The bars show or hide now rather than on the event loop's next turn: the rows' width and
    // the next scroll depend on the viewport's size.
    setViewportMargins(viewportMargins());
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        m_contentsSize.setWidth(viewport()->width());
        horizontalScrollBar()->setRange(0, 0);
    }
}

void CListBox::reset()
{
    ClearLayout();
    QListWidget::reset();
}

void CListBox::setRootIndex(const QModelIndex& index)
{
    QListWidget::setRootIndex(index);
    ClearLayout();
}

void CListBox::rowsInserted(const QModelIndex& parent, int start, int end)
{
    ClearLayout();
    QListWidget::rowsInserted(parent, start, end);
}

void CListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QListWidget::rowsAboutToBeRemoved(parent, start, end);
    ClearLayout();
}

void CListBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        m_rowDelegate->Forget();
    QListWidget::changeEvent(event);
}

bool CListBox::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hover = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hover = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QListWidget::viewportEvent(event);
}

void CListBox::paintEvent(QPaintEvent* event)
{
    if (itemDelegate() == nullptr)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter painter(viewport());
    const RowSpan span = IntersectingRows(event->rect().translated(horizontalOffset(), verticalOffset()), false);
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const bool alternate = alternatingRowColors();
    const QStyle::State state = option.state;
    const State viewState = this->state();
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const int maxWidth = std::max(viewport()->width(), m_contentsSize.width());
    for (int row = span.first; row <= span.last; ++row) {
        const QModelIndex index = Row(row);
        option.rect = visualRect(index);
        option.rect.setWidth(std::min(maxWidth, option.rect.width()));
        option.state = state;
        if (selectionModel() != nullptr && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            QPalette::ColorGroup group = QPalette::Normal;
            if (!(model()->flags(index) & Qt::ItemIsEnabled)) {
                option.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            }
            option.palette.setCurrentColorGroup(group);
        }
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (viewState == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == m_hover);
        if (alternate) {
            // No row is hidden, so a row's shade follows from its number.
            option.features.setFlag(QStyleOptionViewItem::Alternate, (row & 1) != 0);
            QStyleOptionViewItem ground = option;
            ground.state &= ~QStyle::State_Selected;
            painter.drawPrimitive(QStyle::PE_PanelItemViewRow, ground);
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void CListBox::SendSelectionEvent(const QItemSelection& selection, int type)
{
    const QModelIndex index = selection.indexes().value(0);
    if (!index.isValid())
        return;
    QAccessibleEvent event(this, static_cast<QAccessible::Event>(type));
    event.setChild(VisualIndex(index));
    QAccessible::updateAccessibility(&event);
}

void CListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QAbstractItemView::currentChanged(current, previous);
    // Assistive technology hears of the new current row, by its place in the list.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(VisualIndex(current));
        QAccessible::updateAccessibility(&event);
    }
}

void CListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (QAccessible::isActive()) {
        SendSelectionEvent(selected, QAccessible::SelectionAdd);
        SendSelectionEvent(deselected, QAccessible::SelectionRemove);
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}
