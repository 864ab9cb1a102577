// The die faces: one die as a cube seen from above at an angle, standing on the dialog ground.
#pragma once

#include "Canvas.h"
#include "res/PictureTable.h"

Canvas DrawDiePicture(const art::DieBitmap& die);
