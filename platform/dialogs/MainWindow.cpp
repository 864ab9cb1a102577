// The application's main window pointer.
#include "platform/dialogs/MainWindow.h"

#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

QPointer<QWidget>& Current()
{
    static QPointer<QWidget> window;
    return window;
}

}  // namespace

QWidget* MainWindow()
{
    return Current().data();
}

void SetMainWindow(QWidget* window)
{
    Current() = window;
}

}  // namespace platform
