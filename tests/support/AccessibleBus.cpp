// The accessibility bus's calls, made through Qt's accessibility interfaces.
#include "AccessibleBus.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace bus {

namespace {

bool DoAction(QAccessibleInterface* accessible, const QString& action)
{
    if (accessible == nullptr || accessible->actionInterface() == nullptr ||
        !accessible->actionInterface()->actionNames().contains(action))
        return false;
    accessible->actionInterface()->doAction(action);
    return true;
}

QAccessibleTableInterface* TableOf(QAbstractItemView* view)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    return accessible != nullptr ? accessible->tableInterface() : nullptr;
}

}  // namespace

bool Press(QWidget* control)
{
    return DoAction(QAccessible::queryAccessibleInterface(control), QAccessibleActionInterface::pressAction());
}

bool ToggleRow(QAbstractItemView* view, int row)
{
    QAccessibleTableInterface* table = TableOf(view);
    if (table == nullptr || row >= table->rowCount())
        return false;
    return DoAction(table->cellAt(row, 0), QAccessibleActionInterface::toggleAction());
}

bool SelectRow(QAbstractItemView* view, int row)
{
    QAccessibleTableInterface* table = TableOf(view);
    return table != nullptr && table->selectRow(row);
}

}  // namespace bus
