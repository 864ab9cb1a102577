// The face the dialog font is drawn in at each device pixel ratio: the bitmap strikes of
// "MS Sans Serif" where one logical pixel is one device pixel, the scalable Tahoma at any other
// ratio; layout always measures the bitmap face.
#pragma once

#include <QString>

class QFont;

namespace platform {

// Where Debian's fonts-wine puts its free "MS Sans Serif", whose bitmap strikes (13, 16 and 20
// pixels) cannot be scaled, and the scalable Tahoma that classic dialogs moved to.
inline constexpr const char* kDialogFontFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
inline constexpr const char* kDialogFontFamily = "MS Sans Serif";
inline constexpr int kDialogFontPointSize = 8;
inline constexpr const char* kScalableFontFile = "/usr/share/wine/fonts/tahoma.ttf";
inline constexpr const char* kScalableFontFamily = "Tahoma";

// Registers the scalable face's file once; without the file the face is whatever the system
// gives for the name. The face is registered when something is first drawn in it, so that a start
// on a display of ratio 1 never reads its file.
void RegisterScalableFace();

// The family of the dialog font's face at that device pixel ratio. A font of any other family
// keeps it.
QString DrawnFamily(const QString& family, double ratio);

// The font as layout measures it: in the bitmap face whichever of the two it is drawn in, so
// that every size and position computed from it stays the same at every ratio.
QFont LayoutFont(const QFont& font);

// From now on every window, and every control with a font of its own, draws its text in the
// face of the ratio it is painted at: from the moment it is polished, whenever its font is set
// again, and whenever its window moves to a screen of another ratio. The filter doing it is the
// application's.
void FollowDeviceRatio();

}  // namespace platform
