// The start-up baseline: a bare Qt 6 dialog of the game window's size (ZALVORA_BENCH_SIZE, "WxH"),
// run modally as the game's window is, with nothing else in it.
#include <QApplication>
#include <QDialog>

#include "FirstFrameProbe.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int width = 0;
    int height = 0;
    if (!BenchWindowSize(width, height))
        return 2;
    QDialog dialog;
    dialog.resize(width, height);
    WatchFirstFrame();
    dialog.exec();
    return 0;
}
