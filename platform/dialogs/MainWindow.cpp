// The application's main window pointer.
#include "platform/dialogs/MainWindow.h"

#include <QCoreApplication>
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

void EndMainWindow()
{
    if (QWidget* window = MainWindow())
        window->close();
    QCoreApplication::exit(0);
}

}  // namespace platform
