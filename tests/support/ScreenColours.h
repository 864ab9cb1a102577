// Colours the suites expect on screen: the dialogs' ground and the resting and visited hyperlink.
#pragma once

#include <QColor>

inline const QColor kDialogGround(192, 220, 192);
inline const QColor kLinkColour(0, 0, 238);
inline const QColor kVisitedLinkColour(85, 26, 139);
