// The start-up probe inside a benchmarked program: reports the window's first painted frame.
#pragma once

// From the next top-level window that paints: once the paint has reached the screen, writes
// "first-frame-ns <ns> size <w>x<h>" on standard output, the time counted from the moment the
// harness started the process (ZALVORA_BENCH_SPAWNED_NS, on the monotonic clock), and closes the
// window, so that the program ends the way it does when the player closes it. Needs the Qt
// application to exist.
void WatchFirstFrame();

// The size a floor's window takes, the game window's, given by the harness as "WxH" in
// ZALVORA_BENCH_SIZE; false, having said so on standard error, when it is missing or unreadable.
bool BenchWindowSize(int& width, int& height);
