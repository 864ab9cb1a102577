// The accessibility bus's calls, made through Qt's accessibility interfaces.
#include "AccessibleBus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QMenu>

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

// The node for the object in the subtree, depth first.
QAccessibleInterface* FindIn(QAccessibleInterface* node, const QObject* object)
{
    for (int i = 0; node != nullptr && i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr)
            continue;
        if (child->object() == object)
            return child;
        if (QAccessibleInterface* found = FindIn(child, object))
            return found;
    }
    return nullptr;
}

}  // namespace

QAccessibleInterface* InterfaceOf(QObject* control)
{
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control))
        return accessible;
    // An object with no window of its own (a picture that a widget draws) is a node of the
    // tree of the widget that holds it, as a client walking the tree reaches it.
    QObject* holder = control->parent();
    while (holder != nullptr && !holder->isWidgetType())
        holder = holder->parent();
    return holder != nullptr ? FindIn(QAccessible::queryAccessibleInterface(holder), control) : nullptr;
}

bool Press(QObject* control)
{
    return DoAction(InterfaceOf(control), QAccessibleActionInterface::pressAction());
}

bool PressMenuEntry(QMenu* menu, QAction* action)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; accessible != nullptr && i < accessible->childCount(); ++i) {
        QAccessibleInterface* entry = accessible->child(i);
        if (entry != nullptr && entry->object() == action)
            return DoAction(entry, QAccessibleActionInterface::pressAction());
    }
    return false;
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
