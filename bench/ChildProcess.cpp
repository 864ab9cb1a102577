// ChildProcess: posix_spawn with a pipe for standard output, poll with a deadline, wait4.
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

// The constructor spawns the child and keeps its pid and the read end of its pipe; ReadInto drains
// that pipe, Wait reaps the child, and RunToEnd strings these together for a command whose whole
// output is wanted. Drain before waiting, since a child blocked on a full pipe would not end. Once
// m_waited is set, neither Signal nor Wait uses the pid again, as the system may have given it to
// another process.
extern char** environ;

namespace {

std::string NameOf(const std::string& entry)
{
    return entry.substr(0, entry.find('='));
}

std::vector<std::string> EnvironmentFor(const ChildEnvironment& environment)
{
    // Names being added are dropped from the inherited entries as well, so with LANG=a inherited
    // and LANG=b added, only LANG=b is passed on.
    std::vector<std::string> dropped = environment.remove;
    for (const std::string& entry : environment.add)
        dropped.push_back(NameOf(entry));
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::find(dropped.begin(), dropped.end(), NameOf(*entry)) == dropped.end())
            entries.emplace_back(*entry);
    }
    entries.insert(entries.end(), environment.add.begin(), environment.add.end());
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    // These point into the strings themselves, so the vector passed in must outlive them
    // unchanged; the closing null marks the end for the spawn call.
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ChildEnvironment& environment, Output output)
{
    int out[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of the new program; the copy that dup2 puts on
    // standard output does not inherit the flag.
    if (output == Output::Pipe && pipe2(out, O_CLOEXEC) != 0) {
        m_error = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::Pipe)
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> arguments = argv;
    std::vector<std::string> entries = EnvironmentFor(environment);
    std::vector<char*> argvPointers = Pointers(arguments);
    std::vector<char*> envp = Pointers(entries);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv.at(0).c_str(), &actions, nullptr, argvPointers.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end open, the pipe would never report its end to ReadInto.
    if (output == Output::Pipe)
        close(out[1]);
    // posix_spawnp returns the error number instead of setting errno.
    if (spawned != 0) {
        if (output == Output::Pipe)
            close(out[0]);
        m_error = "cannot start " + argv.at(0) + ": " + std::strerror(spawned);
        return;
    }
    m_pid = child;
    // With Output::Discard this is still -1, and ReadInto then answers OutputEnded at once.
    m_output = out[0];
}

ChildProcess::~ChildProcess()
{
    if (m_output >= 0)
        close(m_output);
    if (Started() && !m_waited) {
        Signal(SIGKILL);
        Wait();
    }
}

ChildProcess::Read ChildProcess::ReadInto(std::string& output, int timeoutMs, const std::string& until)
{
    if (m_output < 0)
        return Read::OutputEnded;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    for (;;) {
        // Looked for before the deadline is checked, so text that came with the last read still
        // counts as found.
        if (!until.empty() && output.find(until) != std::string::npos)
            return Read::Found;
        // Worked out afresh on each pass, so neither interrupted calls nor a steady trickle of
        // output extends the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return Read::TimedOut;
        pollfd readable{m_output, POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return Read::TimedOut;
        // A failed poll is treated like a failed read: unless a signal interrupted it, it ends the
        // output, as does a read of 0 bytes, the end of the pipe.
        const ssize_t got = ready > 0 ? read(m_output, buffer, sizeof buffer) : -1;
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            close(m_output);
            m_output = -1;
            return Read::OutputEnded;
        }
        output.append(buffer, static_cast<std::size_t>(got));
    }
}

void ChildProcess::Signal(int signal)
{
    if (Started() && !m_waited)
        kill(m_pid, signal);
}

ChildProcess::End ChildProcess::Wait()
{
    End end;
    if (!Started() || m_waited)
        return end;
    while (wait4(m_pid, &end.status, 0, &end.usage) < 0 && errno == EINTR) {
    }
    m_waited = true;
    return end;
}

std::string RunToEnd(const std::vector<std::string>& argv, const ChildEnvironment& environment, int timeoutMs,
                     std::string& error)
{
    ChildProcess child(argv, environment);
    if (!child.Started()) {
        error = child.Error();
        return {};
    }
    std::string output;
    const bool timedOut = child.ReadInto(output, timeoutMs) == ChildProcess::Read::TimedOut;
    // Without the kill, Wait would block for as long as the overdue child runs.
    if (timedOut)
        child.Signal(SIGKILL);
    const ChildProcess::End end = child.Wait();
    if (timedOut || !WIFEXITED(end.status) || WEXITSTATUS(end.status) != 0) {
        error = argv.at(0) + (timedOut ? " did not end in time" : " failed") + (output.empty() ? "" : ": " + output);
        return {};
    }
    return output;
}
