// The game ends with its window: a main window that another X client destroys (xdotool
// windowclose, XDestroyWindow) ends the game as its close box does, boxes open over it or not.
#pragma once

#include <QAbstractNativeEventFilter>

namespace app {

// While it lives, Qt's X events are watched for the end of the main window (platform::MainWindow()).
class EndWithTheWindow final : public QAbstractNativeEventFilter {
public:
    EndWithTheWindow();
    ~EndWithTheWindow() override;
    EndWithTheWindow(const EndWithTheWindow&) = delete;
    EndWithTheWindow& operator=(const EndWithTheWindow&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

}  // namespace app
