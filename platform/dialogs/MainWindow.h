// The application's main window: the owner of dialogs and message boxes that name no parent.
#pragma once

class QWidget;

namespace platform {

QWidget* MainWindow();
void SetMainWindow(QWidget* window);

// Closes the main window as its close box does, and ends every modal run open over it (a Yes/No
// box has no close of its own): the game's end when it is asked for from outside the window.
void EndMainWindow();

}  // namespace platform
