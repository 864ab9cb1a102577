// The classic look of a dialog program of its day: Qt's "Windows" style, the dialog font
// "MS Sans Serif" 8 pt (Tahoma where the display scales it), the dialog colours, and the
// standard buttons in the desktop's language.
#pragma once

#include <QColor>
#include <QLocale>

#include "platform/look/DialogFace.h"

class QTranslator;

namespace platform {

// Registers "MS Sans Serif", the dialog font at 8 points; the system's sans-serif stands in for it
// when the font file is absent. The application's own font, which only Qt's window decorations
// draw in, is the scalable Tahoma at 8 points; each window draws in the dialog font's face of its
// screen (EnableClassicStyle).
void LoadDialogFont();

// The three-dimensional look of the controls: Qt's classic "Windows" style, with the details
// that the classic dialog platform draws otherwise (ClassicStyle). From then on every window
// draws its text in the face of the ratio it is shown at (FollowScreenFace): Tahoma (registered
// when first drawn; the system's sans-serif without it) at any other ratio than 1, while layout
// still measures "MS Sans Serif".
void EnableClassicStyle();

// The background and text colour of every dialog and message box; the controls keep the
// classic colours of their own.
void SetDialogBkColor(const QColor& background, const QColor& text);

// Qt's own translations for the given language (the desktop's by default), so the standard
// buttons read as they do elsewhere on the desktop; owned by the application. Null when Qt has
// none for that language.
QTranslator* LoadQtTranslations(const QLocale& locale = QLocale());

}  // namespace platform
