// The game's own start, probed: the program's main and application object, unchanged, with the
// first-frame probe hooked into the Qt application as the program creates it.
#include <QCoreApplication>

#include "FirstFrameProbe.h"

namespace {

void WatchTheGame()
{
    WatchFirstFrame();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchTheGame)
