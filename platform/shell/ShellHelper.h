// The helper programs that the desktop's shell waits for (the queries), found on PATH: run in a
// process group of their own with their answers read within a bound, and ended with the game.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>

namespace platform {

// The program a bare name stands for in the absolute folders of PATH, or empty. A relative folder
// of PATH (an empty entry among them) is skipped: nothing is run from wherever the game happens
// to be started.
QString FindProgram(const QString& name);

// What became of a helper program.
struct HelperOutcome {
    enum End { Exited, NotStarted, Crashed, StillRunning, TooMuchOutput } end;
    int exitCode = 0;
    QByteArray output;
};

// How a helper is run.
struct HelperRun {
    // The most of its output that is kept; 0 sends it to /dev/null. A helper that writes more is
    // ended and answers TooMuchOutput, so no answer is ever held whole.
    std::size_t outputLimit = 0;
    // How long it may run before it answers StillRunning; then it is ended when endWhenLate is
    // set, otherwise left to finish on its own.
    int patienceMs = 5000;
    bool endWhenLate = false;
};

// Starts a helper with no input and its errors on ours, in a process group of its own, and tells
// done, once and from the event loop, how it ended. The application owns it until it has
// finished: one still running when the application goes is ended with its whole group, so that
// nothing it started for the game outlives the game; a game killed, or ended by the loss of its
// display, takes the helper with it by the kernel's parent-death signal.
void StartHelper(const QString& program, const QStringList& arguments, const HelperRun& run,
                 std::function<void(const HelperOutcome&)> done);

}  // namespace platform
