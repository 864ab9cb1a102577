// The shell's helper programs: PATH, process groups, bounded answers and the end of each.
#include "platform/shell/ShellHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// Ends a running helper and everything it started: its group bears its process id.
void EndGroup(QProcess& helper)
{
    const qint64 id = helper.processId();
    if (helper.state() == QProcess::NotRunning || id <= 0)
        return;
    if (::kill(-static_cast<pid_t>(id), SIGKILL) != 0)
        ::kill(static_cast<pid_t>(id), SIGKILL);
}

// The read end of a pipe whose write end only the game holds, never written to: it reads as
// ended once the game has gone, however it went. Both ends close on exec; the pipe lasts as
// long as the process.
int GameLife()
{
    static const int readEnd = [] {
        int ends[2];
        return pipe2(ends, O_CLOEXEC) == 0 ? ends[0] : -1;
    }();
    return readEnd;
}

// Runs in a child of the helper, forked before the helper's program starts: holding nothing but
// the game's life, it ends the helper's whole group once the game has gone, and itself once the
// helper has. The group is the helper's own, whose leader it is and of which the guard is a member
// (so its number is never given to another group meanwhile); no other group is ever signalled.
// Only async-signal-safe calls.
[[noreturn]] void GuardGroup(int life, pid_t helper)
{
    if (helper <= 1 || getpgrp() != helper)
        _exit(0);
    if (life > 0)
        syscall(SYS_close_range, 0U, static_cast<unsigned>(life - 1), 0U);
    syscall(SYS_close_range, static_cast<unsigned>(life + 1), ~0U, 0U);
    struct pollfd gone = {life, POLLIN, 0};
    // A helper that has already ended has left the guard to another parent.
    while (getppid() == helper) {
        if (poll(&gone, 1, 200) > 0) {
            ::kill(-helper, SIGKILL);  // this guard is of the group too
            break;
        }
    }
    _exit(0);
}

// A helper that the application owns, ended with its group when the application goes.
class HelperProcess final : public QProcess {
public:
    explicit HelperProcess(QObject* parent)
        : QProcess(parent)
    {
        // Run in the child between fork and exec, where only async-signal-safe calls belong. The
        // helper dies with the game however the game ends, killed or its display gone: the
        // kernel sends it SIGKILL when we go, and if we went before it asked, it goes at once;
        // what it started goes with its group, ended by its guard.
        const pid_t game = getpid();
        const int life = GameLife();
        setChildProcessModifier([game, life] {
            const pid_t helper = getpid();
            if (setpgid(0, 0) != 0 || prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != game)
                _exit(127);
            if (life >= 0 && _Fork() == 0)
                GuardGroup(life, helper);
        });
    }
    ~HelperProcess() override
    {
        if (state() != NotRunning) {
            EndGroup(*this);
            waitForFinished();
        }
    }
};

}  // namespace

QString FindProgram(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    QByteArray path = qgetenv("PATH");
    if (path.isNull())
        path = "/usr/local/bin:/usr/bin:/bin";
    for (const QByteArray& folder : path.split(':')) {
        if (!folder.startsWith('/'))
            continue;
        const QFileInfo file(QDir(QFile::decodeName(folder)).filePath(name));
        if (file.isFile() && file.isExecutable())
            return file.filePath();
    }
    return {};
}

void StartHelper(const QString& program, const QStringList& arguments, const HelperRun& run,
                 std::function<void(const HelperOutcome&)> done)
{
    auto* child = new HelperProcess(QCoreApplication::instance());
    child->setStandardInputFile(QProcess::nullDevice());
    if (run.outputLimit == 0)
        child->setStandardOutputFile(QProcess::nullDevice());
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    auto* patience = new QTimer(child);
    patience->setSingleShot(true);

    auto pending = std::make_shared<std::function<void(const HelperOutcome&)>>(std::move(done));
    auto output = std::make_shared<QByteArray>();
    const auto answer = [pending](HelperOutcome outcome) {
        if (!*pending)
            return;
        // From the event loop, outside the helper's signal: an answer may open a modal box.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [report = std::move(*pending), outcome = std::move(outcome)] { report(outcome); });
        *pending = nullptr;
    };
    // Takes what the helper has written so far, a pipe's worth at a time, never more than the limit.
    const auto take = [child, output, limit = run.outputLimit, answer] {
        if (limit == 0)
            return true;
        *output += child->read(static_cast<qint64>(limit + 1 - std::min<std::size_t>(output->size(), limit)));
        if (static_cast<std::size_t>(output->size()) <= limit)
            return true;
        answer({HelperOutcome::TooMuchOutput, 0, {}});
        EndGroup(*child);
        return false;
    };
    QObject::connect(child, &QProcess::readyReadStandardOutput, child, [take] { take(); });
    QObject::connect(child, &QProcess::errorOccurred, child, [child, answer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;  // a crash or a kill also ends with finished
        answer({HelperOutcome::NotStarted, 0, {}});
        child->deleteLater();
    });
    QObject::connect(child, &QProcess::finished, child,
                     [child, answer, take, output](int exitCode, QProcess::ExitStatus status) {
                         if (take()) {
                             if (status == QProcess::NormalExit)
                                 answer({HelperOutcome::Exited, exitCode, *output});
                             else
                                 answer({HelperOutcome::Crashed, 0, {}});
                         }
                         child->deleteLater();
                     });
    QObject::connect(patience, &QTimer::timeout, child, [child, answer, endWhenLate = run.endWhenLate] {
        answer({HelperOutcome::StillRunning, 0, {}});
        if (endWhenLate)
            EndGroup(*child);
    });
    child->start(program, arguments);
    patience->start(run.patienceMs);
}

}  // namespace platform
