// The application's main window: the owner of dialogs and message boxes that name no parent.
#pragma once

class QWidget;

namespace platform {

QWidget* MainWindow();
void SetMainWindow(QWidget* window);

}  // namespace platform
