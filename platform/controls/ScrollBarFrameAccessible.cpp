// The item views' scroll-bar frames as assistive technology reads them.
#include "platform/controls/ScrollBarFrameAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QScrollBar>

namespace {

// Qt's own reading of a plain widget, standing in no accessible parent.
class AccessibleScrollBarFrame final : public QAccessibleWidget {
public:
    explicit AccessibleScrollBarFrame(QWidget* frame)
        : QAccessibleWidget(frame)
    {
    }

    QAccessibleInterface* parent() const override { return nullptr; }
};

// The frame is known by what it holds, one of its view's two scroll bars, whatever class Qt
// gives it.
bool IsScrollBarFrame(QObject* object)
{
    const auto* view = qobject_cast<QAbstractItemView*>(object->parent());
    if (view == nullptr || !object->isWidgetType())
        return false;
    return object == view->verticalScrollBar()->parentWidget() || object == view->horizontalScrollBar()->parentWidget();
}

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Asked once per class up the object's chain: the first asking decides.
    if (className != QLatin1String(object->metaObject()->className()) || !IsScrollBarFrame(object))
        return nullptr;
    return new AccessibleScrollBarFrame(static_cast<QWidget*>(object));
}

}  // namespace

void InstallScrollBarFrameAccessibility()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(&Factory), true);
}
