// The face the dialog font is drawn in at each device pixel ratio: the bitmap strikes of
// "MS Sans Serif" where one logical pixel is one device pixel, the scalable Tahoma at any other
// ratio; layout always measures the bitmap face.
#pragma once

#include <QString>

class QFont;
class QWidget;

namespace platform {

// Where Debian's fonts-wine puts its free "MS Sans Serif", whose bitmap strikes (13, 16 and 20
// pixels) cannot be scaled, and the scalable Tahoma that classic dialogs moved to.
inline constexpr const char* kDialogFontFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
inline constexpr const char* kDialogFontFamily = "MS Sans Serif";
inline constexpr int kDialogFontPointSize = 8;
inline constexpr const char* kScalableFontFile = "/usr/share/wine/fonts/tahoma.ttf";
inline constexpr const char* kScalableFontFamily = "Tahoma";
// Tahoma at the same size runs a few per cent wider than the strikes that every rectangle is
// measured in (5 % on "Norton Commander", which the holdings list then elides); condensed to this
// many per cent of its width, the texts that fit their controls at a ratio of 1 fit them at any,
// and the letters keep their height.
inline constexpr int kScalableFontStretch = 94;

// Registers the scalable face's file once; without the file the face is whatever the system
// gives for the name. The face is registered when something is first drawn in it, so that a start
// on a display of ratio 1 never reads its file.
void RegisterScalableFace();

// The family of the dialog font's face at that device pixel ratio. A font of any other family
// keeps it.
QString DrawnFamily(const QString& family, double ratio);

// The font as it is drawn at that device pixel ratio: in the face of the ratio, the scalable one
// condensed and unhinted. At a ratio of 1 it is the font as layout measures it.
QFont DrawnFont(const QFont& font, double ratio);

// The font as layout measures it: in the bitmap face whichever of the two it is drawn in, so
// that every size and position computed from it stays the same at every ratio.
QFont LayoutFont(const QFont& font);

// From now on the window, and each control in it with a font of its own, draws its text in the
// face of the ratio the window is shown at: chosen at once for its screen, again when it is shown,
// when it moves to another screen and when its screen's ratio changes. A window without a font of
// its own is given the dialog font. Once for each window; the style does it for every window it
// polishes.
void FollowScreenFace(QWidget& window);

}  // namespace platform
