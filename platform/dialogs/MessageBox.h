// Message boxes by the dialog platform's type numbers, always owned by a window and captioned.
#pragma once

#include <QString>

#include "platform/dialogs/CommandIds.h"

class QWidget;

namespace platform {

// Type bits: the button set in the low nibble, the icon in the next.
inline constexpr unsigned kMbOk = 0x00;
inline constexpr unsigned kMbYesNo = 0x04;
inline constexpr unsigned kMbIconQuestion = 0x20;
inline constexpr unsigned kMbIconExclamation = 0x30;

// Runs a modal box over owner and gives the button chosen. Closing a Yes/No box without
// choosing counts as No, closing an OK box as OK.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned type);

// The application's own box: owned by the main window (platform::MainWindow()) and captioned
// with the application's name.
int AfxMessageBox(const QString& text, unsigned type);

// The desktop's alert sound, which goes with a box that warns.
void MessageBeep();

}  // namespace platform
