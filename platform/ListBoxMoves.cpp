// The list box's keyboard moves and its selection by rectangle, found among the rows as Qt's
// list view finds them.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "ListBox.h"

// Picks the candidate whose row centre lies nearest the centre of target, both measured in the
// contents before scrolling. Invalid candidates are passed over, and an empty list gives an
// invalid index.
QModelIndex CListBox::ClosestIndex(const QRect& target, const QModelIndexList& candidates) const
{
    int shortest = INT_MAX;
    QModelIndex closest;
    for (const QModelIndex& index : candidates) {
        if (!index.isValid())
            continue;
        const QRect rect = ItemRect(index.row());
        const QPoint centre = rect.center();
        const QPoint targetCentre = target.center();
        int distance = 0;
        // Where one rectangle's centre falls within the other's x range, only the vertical
        // distance counts; failing that, a shared y range leaves only the horizontal one, and
        // diagonal neighbours get the sum of both. QRect::right() and bottom() are the last pixel
        // inside, so these tests leave that pixel out.
        if ((targetCentre.x() >= rect.x() && targetCentre.x() < rect.right()) ||
            (centre.x() >= target.x() && centre.x() < target.right()))
            distance = std::abs(centre.y() - targetCentre.y());
        else if ((targetCentre.y() >= rect.y() && targetCentre.y() < rect.bottom()) ||
                 (centre.y() >= target.y() && centre.y() < target.bottom()))
            distance = std::abs(centre.x() - targetCentre.x());
        else
            distance = (centre - targetCentre).manhattanLength();
        // Strictly less, so of two rows equally far away the earlier candidate wins;
        // IntersectingSet lists rows from the top down.
        if (distance < shortest) {
            shortest = distance;
            closest = index;
        }
    }
    return closest;
}

// The sideways moves need this: if the current row stayed in the list, it would end their search
// at once as its own nearest neighbour.
void CListBox::RemoveCurrentAndDisabled(QModelIndexList& indexes, const QModelIndex& current) const
{
    indexes.removeIf([&](const QModelIndex& index) {
        return !(model()->flags(index) & Qt::ItemIsEnabled) || index == current;
    });
}

// Up and down walk the row numbers and need no layout, while the remaining moves work on
// rectangles of the contents. A move that finds nowhere to go returns the current index.
QModelIndex CListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const int rows = model()->rowCount(rootIndex());
    const auto unavailable = [&](int row) {
        return isRowHidden(row) || !(model()->flags(Row(row)) & Qt::ItemIsEnabled);
    };
    // Runs down to -1 when no row at or before the start is available; forward gives the same -1
    // at the other end, so callers test only for a negative row.
    const auto backward = [&](int row) {
        while (row >= 0 && unavailable(row))
            --row;
        return row;
    };
    const auto forward = [&](int row) {
        while (row < rows && unavailable(row))
            ++row;
        return row < rows ? row : -1;
    };

    const QModelIndex current = currentIndex();
    // With no current row, any key goes to the first available row, or to an invalid index when
    // there is none.
    if (!current.isValid()) {
        const int row = forward(0);
        return row < 0 ? QModelIndex() : Row(row);
    }
    if (cursorAction == MoveUp || cursorAction == MovePrevious) {
        const int row = backward(current.row() - 1);
        return row < 0 ? current : Row(row);
    }
    if (cursorAction == MoveDown || cursorAction == MoveNext) {
        const int row = forward(current.row() + 1);
        return row < 0 ? current : Row(row);
    }

    // The other moves search the contents from the current row's rectangle, as Qt's view does.
    const QRect initial = RectForIndex(current);
    QRect rect = initial;
    if (rect.isEmpty())
        return Row(0);
    // Read after RectForIndex, which runs a pending layout; taken earlier, this could be the size
    // from before the last change of the rows.
    const QSize contents = m_contentsSize;
    const int page = viewport()->height();
    QModelIndexList found;
    switch (cursorAction) {
    case MoveLeft:
        while (found.isEmpty()) {
            // A row 100 wide at x = 0 moves to x = -100 with its right edge at -1, so the search
            // ends and the current row stays.
            rect.translate(-rect.width(), 0);
            if (rect.right() <= 0)
                return current;
            if (rect.left() < 0)
                rect.setLeft(0);
            found = IntersectingSet(rect);
            RemoveCurrentAndDisabled(found, current);
        }
        return ClosestIndex(initial, found);
    case MoveRight:
        while (found.isEmpty()) {
            rect.translate(rect.width(), 0);
            if (rect.left() >= contents.width())
                return current;
            if (rect.right() > contents.width())
                rect.setRight(contents.width());
            found = IntersectingSet(rect);
            RemoveCurrentAndDisabled(found, current);
        }
        return ClosestIndex(initial, found);
    // Aims a row-sized probe one page higher, then slides it back down. With rows 10 high, a page
    // of 50 and row 20 current (200 to 209), the probe starts at 151 and moves to 152, meeting
    // rows 15 and 16. Row 16 is nearer, and rows 16 to 20 fill the page exactly.
    case MovePageUp: {
        if (rect.height() >= page)
            return moveCursor(MoveUp, modifiers);
        rect.moveTop(rect.top() - page + 1);
        // Near the top the probe shrinks to a sliver at the first row, since a full jump could
        // land above the contents.
        if (rect.top() < rect.height()) {
            rect.setTop(0);
            rect.setBottom(1);
        }
        QModelIndex index = current;
        // The first pass runs because found is still empty. Later passes continue while the row
        // found is more than a page away or the probe has not left the top edge.
        while (found.isEmpty() || RectForIndex(index).top() <= RectForIndex(current).bottom() - page ||
               rect.top() <= 0) {
            rect.translate(0, 1);
            if (rect.bottom() <= 0)
                return current;
            found = IntersectingSet(rect);
            index = ClosestIndex(initial, found);
        }
        return index;
    }
    // The mirror of page up: with the same sizes, row 20 leads to row 24. The probe starts at 249,
    // moves up to 248 and meets rows 24 and 25, of which 24 is nearer.
    case MovePageDown: {
        if (rect.height() >= page)
            return moveCursor(MoveDown, modifiers);
        rect.moveTop(rect.top() + page - 1);
        // Within a row's height of the end, the probe becomes a sliver on the bottom edge; the
        // loop's first step up brings it inside the last row.
        if (rect.bottom() > contents.height() - rect.height()) {
            rect.setTop(contents.height() - 1);
            rect.setBottom(contents.height());
        }
        QModelIndex index = current;
        while (found.isEmpty() || RectForIndex(index).bottom() >= page + RectForIndex(current).top() ||
               rect.bottom() > contents.height()) {
            rect.translate(0, -1);
            if (rect.top() >= contents.height())
                return current;
            found = IntersectingSet(rect);
            index = ClosestIndex(initial, found);
        }
        return index;
    }
    case MoveHome:
        return Row(0);
    case MoveEnd:
        return Row(m_laidOutRows - 1);
    default:
        return current;
    }
}

// Takes an area of the contents, not of the viewport. The rows it meets are consecutive, so one
// range covers them; an area that meets none gives an empty selection.
QItemSelection CListBox::SelectionOf(const QRect& area) const
{
    QItemSelection selection;
    const RowSpan span = IntersectingRows(area, true);
    if (span.first <= span.last)
        selection.select(Row(span.first), Row(span.last));
    return selection;
}

// The rectangle comes in viewport coordinates, and offset turns it into contents coordinates
// before rows are looked up.
void CListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (selectionModel() == nullptr)
        return;
    const QPoint offset(horizontalOffset(), verticalOffset());
    QItemSelection selection;
    // Unlike indexAt, this does not check that the point is inside the row: with five rows 10
    // high, y = 50 still gives the last row and y = 51 gives none.
    const auto topRowAt = [&](const QPoint& point) {
        const RowSpan span = IntersectingRows(QRect(point + offset, QSize(1, 1)), true);
        return span.first <= span.last ? Row(span.last) : QModelIndex();
    };
    const auto enabled = [&](const QModelIndex& index) { return (model()->flags(index) & Qt::ItemIsEnabled) != 0; };
    if (rect.width() == 1 && rect.height() == 1) {
        // A mouse press selects the one row under it.
        const QModelIndex row = topRowAt(rect.topLeft());
        if (row.isValid() && enabled(row))
            selection.select(row, row);
    } else if (state() == DragSelectingState) {
        selection = SelectionOf(rect.translated(offset));
    } else {
        // From the row at one corner to the row at the other, whichever is higher.
        const QModelIndex first = topRowAt(rect.topLeft());
        const QModelIndex last = topRowAt(rect.bottomRight());
        // Both corners must meet an enabled row, or nothing is selected. Taking the lower and
        // higher row numbers makes the order of the corners irrelevant.
        if (first.isValid() && last.isValid() && enabled(first) && enabled(last))
            selection.select(Row(std::min(first.row(), last.row())), Row(std::max(first.row(), last.row())));
    }
    // An empty selection is passed on as well, so a command that clears still takes effect when no
    // row was hit.
    selectionModel()->select(selection, command);
}

QRegion CListBox::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const QRect viewportRect = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.topLeft().parent() != rootIndex())
            continue;
        // Rows are stacked without gaps, so the first row's top left and the last row's bottom
        // right bound the whole range: unscrolled rows 3 to 7, each 10 high, cover y = 30 to 79.
        const QRect rect(visualRect(Row(range.top())).topLeft(), visualRect(Row(range.bottom())).bottomRight());
        if (viewportRect.intersects(rect))
            region += rect;
    }
    return region;
}
