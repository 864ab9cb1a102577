// The classic look of a dialog program of its day: Qt's "Windows" style, the dialog font
// "MS Sans Serif" 8 pt (Tahoma where the display scales it), the dialog colours, and the
// standard buttons in the desktop's language.
#pragma once

#include <QColor>
#include <QLocale>

#include "DialogFace.h"

class QTranslator;

namespace platform {

// Registers "MS Sans Serif" and makes it, at 8 points, the application's font; the system's
// sans-serif at 8 points when the font file is absent. From then on text painted at any other
// device pixel ratio than 1 is drawn in Tahoma (registered when first drawn; the system's
// sans-serif without it), while layout still measures "MS Sans Serif".
void LoadDialogFont();

// The three-dimensional look of the controls: Qt's classic "Windows" style, with the details
// that the classic dialog platform draws otherwise (ClassicStyle).
void EnableClassicStyle();

// The background and text colour of every dialog and message box; the controls keep the
// classic colours of their own.
void SetDialogBkColor(const QColor& background, const QColor& text);

// Qt's own translations for the given language (the desktop's by default), so the standard
// buttons read as they do elsewhere on the desktop; owned by the application. Null when Qt has
// none for that language.
QTranslator* LoadQtTranslations(const QLocale& locale = QLocale());

}  // namespace platform
