// Dialog units: the template's coordinates, converted to pixels from its font as the dialog
// platform does.
#pragma once

#include <QRect>

class QFont;

// The average character width (from the extent of "a".."z" "A".."Z") and the character height,
// of the font's scale-1 face whichever face the font is drawn in.
struct DialogBaseUnits {
    int x;
    int y;
    friend bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

DialogBaseUnits DialogBaseUnitsOf(const QFont& font);

// number * numerator / denominator, rounded half away from zero; -1 for a zero denominator or
// a result beyond int.
int MulDiv(int number, int numerator, int denominator);

// A template rectangle (position and size in dialog units) in pixels: x and width scaled by
// units.x / 4, y and height by units.y / 8, each rounded on its own.
QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);
