// The report-mode list view control.
#include "platform/controls/ListCtrl.h"

#include <QMouseEvent>

// A press first drops the single selection when it hits no row, then goes on to the tree widget's
// own handling.
CListCtrl::CListCtrl(QWidget* parent)
    : QTreeWidget(parent)
{
}

void CListCtrl::mousePressEvent(QMouseEvent* event)
{
    if (selectionMode() == SingleSelection && selectionModel() != nullptr &&
        !indexAt(event->position().toPoint()).isValid())
        selectionModel()->clearSelection();
    QTreeWidget::mousePressEvent(event);
}
