// CListCtrl: the report-mode list view control, Qt's tree widget with the classic press rule.
#pragma once

#include <QTreeWidget>

// A press of any mouse button away from every row (below the last one, or right of the last
// column) clears a single selection and keeps the current row, as the classic list view does and
// as Qt's views did up to 6.4; later Qt leaves the row selected, so that the buttons that act on
// the selection would act on a row the player let go of.
class CListCtrl final : public QTreeWidget {
    Q_OBJECT

public:
    explicit CListCtrl(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
