// The main window's X window watched for its destruction.
#include "EndWithTheWindow.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>

#include "platform/dialogs/MainWindow.h"

namespace app {

namespace {

// A DestroyNotify event as the X protocol lays it out: its code in byte 0 (the top bit set when a
// client sent it), the destroyed window's id in bytes 8 to 11. Qt selects it on its windows.
constexpr std::uint8_t kDestroyNotify = 17;
constexpr std::size_t kDestroyedWindow = 8;

}  // namespace

EndWithTheWindow::EndWithTheWindow()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

EndWithTheWindow::~EndWithTheWindow()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool EndWithTheWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* bytes = static_cast<const unsigned char*>(message);
    if (bytes[0] != kDestroyNotify)
        return false;
    std::uint32_t destroyed = 0;
    std::memcpy(&destroyed, bytes + kDestroyedWindow, sizeof destroyed);
    const QWidget* window = platform::MainWindow();
    if (window != nullptr && window->windowHandle() != nullptr && window->windowHandle()->winId() == destroyed) {
        // Qt goes on with the event; the game ends from the event loop, as from the close box.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &platform::EndMainWindow, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace app
