// Creates the widget for one control of a dialog template.
#pragma once

#include "platform/dialogs/DialogUnits.h"

class QWidget;
struct DialogControl;

// The control as a child of dialog, placed in pixels from its dialog units, with its id, style,
// text and focus policy.
QWidget* CreateDialogControl(const DialogControl& control, QWidget* dialog, const DialogBaseUnits& units);
