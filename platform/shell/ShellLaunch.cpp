// Programs started for the player: posix_spawn in a session of their own, and a watch on each.
#include "platform/shell/ShellLaunch.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// Spawn attributes and file actions, released with the object.
class SpawnSetup {
public:
    SpawnSetup()
    {
        posix_spawnattr_init(&m_attributes);
        posix_spawn_file_actions_init(&m_actions);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawnattr_t m_attributes;
    posix_spawn_file_actions_t m_actions;
};

// Watches a child of ours until it ends, then reaps it and tells its status. The kernel says
// when through a descriptor of the process where it can; else the child is asked after now and
// then. Owned by the application: gone with it, leaving the child to run on.
class ChildWatch final : public QObject {
public:
    ChildWatch(pid_t child, std::function<void(int)> ended)
        : QObject(QCoreApplication::instance())
        , m_child(child)
        , m_ended(std::move(ended))
        , m_processFd(static_cast<int>(syscall(SYS_pidfd_open, child, 0)))
    {
        if (m_processFd >= 0) {
            auto* notifier = new QSocketNotifier(m_processFd, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this] { Reap(); });
        } else {
            auto* poll = new QTimer(this);
            connect(poll, &QTimer::timeout, this, [this] { Reap(); });
            poll->start(50);
        }
    }
    ~ChildWatch() override
    {
        if (m_processFd >= 0)
            close(m_processFd);
    }

private:
    void Reap()
    {
        int status = 0;
        pid_t reaped = 0;
        do
            reaped = waitpid(m_child, &status, WNOHANG);
        while (reaped < 0 && errno == EINTR);
        if (reaped == 0)
            return;  // still running
        // Once only, whatever else is queued for this watch.
        if (m_ended)
            std::exchange(m_ended, nullptr)(reaped == m_child ? status : 0);
        deleteLater();
    }

    pid_t m_child;
    std::function<void(int)> m_ended;
    int m_processFd;
};

}  // namespace

int StartForPlayer(const QString& program, const QStringList& arguments, std::function<void(int waitStatus)> ended)
{
    const std::string path = QFile::encodeName(program).toStdString();
    std::vector<std::string> words{path};
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    // A session of its own: no signal of the game's terminal or process group reaches it.
    posix_spawnattr_setflags(&setup.m_attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setsigmask(&setup.m_attributes, &none);
    posix_spawnattr_setsigdefault(&setup.m_attributes, &all);
    // Nothing of the game's: not its terminal, not its display's connection, not a pipe whose
    // reader would wait for the program's end.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&setup.m_actions, fd, "/dev/null",
                                         fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&setup.m_actions, STDERR_FILENO + 1);

    pid_t child = 0;
    const int error = posix_spawn(&child, path.c_str(), &setup.m_actions, &setup.m_attributes, argv.data(), environ);
    if (error != 0)
        return error;
    new ChildWatch(child, std::move(ended));
    return 0;
}

}  // namespace platform
