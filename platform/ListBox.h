// CListBox: the list box control, a list of one-line rows of one height placed by arithmetic,
// so that adding a row costs the same however long the list already is.
#pragma once

#include <QListWidget>
#include <QPersistentModelIndex>

class CRowImageDelegate;

// Qt's list view lays out every row again whenever one is added; a list box whose rows all have
// the size of its last row, one above the other from the top, needs no such pass. This one keeps
// Qt's behaviour in that case to the pixel: the same places, scroll ranges and steps, keyboard
// moves, painting and accessibility events, with its rows drawn through a CRowImageDelegate.
// It supports that case only: list mode, top to bottom, no wrapping, spacing, grid or hidden rows.
// Qt's own QListWidget::scrollToItem goes past the view's scrollTo to the table of places that
// this list does not keep: scroll with scrollTo.
class CListBox final : public QListWidget {
    Q_OBJECT

public:
    explicit CListBox(QWidget* parent = nullptr);
    ~CListBox() override;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;
    void reset() override;
    void setRootIndex(const QModelIndex& index) override;

protected:
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    // The rows from first to last, both included; empty when last < first.
    struct RowSpan {
        int first = 0;
        int last = -1;
    };

    // Forgets the rows' places until the next layout, as Qt does when the rows change.
    void ClearLayout();
    void ExecutePostedLayout() const;
    QSize ItemSize() const;
    QModelIndex Row(int row) const;
    bool IsListRow(const QModelIndex& index) const;
    // In the coordinates of the contents, before scrolling.
    QRect ItemRect(int row) const;
    // Mirrors a rectangle of the contents for right-to-left layouts.
    QRect FlipX(const QRect& rect) const;
    QRect RectForIndex(const QModelIndex& index) const;
    RowSpan IntersectingRows(const QRect& area, bool layout) const;
    QModelIndexList IntersectingSet(const QRect& area) const;
    QModelIndex ClosestIndex(const QRect& target, const QModelIndexList& candidates) const;
    void RemoveCurrentAndDisabled(QModelIndexList& indexes, const QModelIndex& current) const;
    QItemSelection SelectionOf(const QRect& area) const;
    int VisualIndex(const QModelIndex& index) const;
    void UpdateHorizontalScrollBar();
    void UpdateVerticalScrollBar();
    void SendSelectionEvent(const QItemSelection& selection, int type);

    // The size of every row: the size the delegate gives the last row, asked for again after
    // each change of the rows.
    mutable QSize m_itemSize;
    // The rows of the last layout and the size of the contents it made.
    int m_laidOutRows = 0;
    QSize m_contentsSize;
    // The row under the mouse, which Qt's view keeps to itself.
    QPersistentModelIndex m_hover;
    CRowImageDelegate* m_rowDelegate = nullptr;
};
