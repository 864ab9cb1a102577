// What assistive technology reads of the frames that hold an item view's scroll bars.
#pragma once

// Qt reads an item view (a list box, a list view) as its rows and cells alone, while the frames
// that hold the view's scroll bars are widgets of the view: each frame would name the view as its
// accessible parent, the view would deny it, and Qt would warn whenever a screen reader asks where
// the frame stands, as it does each time the scroll bar moves. Once this is installed a frame
// stands in no accessible parent: the view's tree stays its rows, and the scroll bar keeps its
// own place in its frame and its relation to the view it controls. Installing it again is free.
void InstallScrollBarFrameAccessibility();
