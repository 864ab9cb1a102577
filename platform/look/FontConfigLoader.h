// fontconfig's start, on a thread of its own while the program connects to its display.
#pragma once

namespace platform {

// Reading fontconfig's configuration files and font list is the dearest part of a start, and
// nothing needs it before the dialog font is loaded, after the application has connected to its
// display; so it can run meanwhile. Started once; LoadDialogFont waits for it, and so does the
// end of the process if nothing did.
void StartLoadingFontConfig();

// Returns once a start that was made has finished; at once when none was made.
void WaitForFontConfig();

}  // namespace platform
