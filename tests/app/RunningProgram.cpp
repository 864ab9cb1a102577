// Runs of the built program, read as they go.
#include "RunningProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

// Starts a program with posix_spawnp and its stderr on a pipe, and returns without waiting for it.
// WaitForEnd then alternates a non-blocking waitpid with short reads of that pipe, so a program
// that writes more than the pipe holds is not stuck while it is waited for. The process is
// signalled or waited for only until m_ended is set, since its pid may belong to another process
// once reaped.
extern char** environ;

using Clock = std::chrono::steady_clock;

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                               const std::map<std::string, std::string>& variables, const StartConditions& conditions)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        const std::string name = text.substr(0, text.find('='));
        // A name given in variables is dropped here so that it cannot appear twice: with DISPLAY
        // given as ":5", only "DISPLAY=:5" from the next loop remains.
        if (name != "DISPLAY" && !name.starts_with("WAYLAND_") && name != "QT_QPA_PLATFORM" && name != "XDG_SESSION_TYPE"
            && !variables.contains(name))
            environment.push_back(text);
    }
    for (const auto& [name, value] : variables)
        environment.push_back(name + "=" + value);
    std::vector<std::string> words;
    // prlimit sets the limit and then becomes the program, so m_pid stays the program's pid. A
    // missing program then shows as prlimit's exit status, not as a failed spawn.
    if (!conditions.openFiles.empty())
        words = {"prlimit", "--nofile=" + conditions.openFiles, "--"};
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    std::vector<char*> envp;
    // argv and envp point into these strings, so words and environment must not change before the
    // spawn.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    const auto closed = [&](int descriptor) {
        return std::find(conditions.closedDescriptors.begin(), conditions.closedDescriptors.end(), descriptor) !=
               conditions.closedDescriptors.end();
    };
    int errors[2];
    // Close-on-exec drops both pipe ends in the program; the dup2 copy on stderr does not inherit
    // the flag and survives.
    if (pipe2(errors, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (closed(STDERR_FILENO))
        posix_spawn_file_actions_addclose(&actions, STDERR_FILENO);
    else
        posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    if (closed(STDOUT_FILENO))
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (closed(STDIN_FILENO))
        posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
    m_start = Clock::now();
    const int spawned = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end, the pipe would never report end of file.
    close(errors[1]);
    m_errorsPipe = errors[0];
    // A failed spawn leaves the pid unspecified.
    if (spawned != 0)
        m_pid = -1;
}

RunningProgram::~RunningProgram()
{
    if (m_pid > 0 && !m_ended) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_errorsPipe >= 0)
        close(m_errorsPipe);
}

bool RunningProgram::Read(int timeoutMs)
{
    // Sleeping keeps WaitForEnd's loop from spinning once the pipe is gone.
    if (m_errorsPipe < 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return false;
    }
    pollfd readable{m_errorsPipe, POLLIN, 0};
    char buffer[4096];
    if (poll(&readable, 1, timeoutMs) <= 0)
        return false;
    const ssize_t got = ::read(m_errorsPipe, buffer, sizeof buffer);
    if (got > 0) {
        m_errors.append(buffer, static_cast<std::size_t>(got));
        return true;
    }
    // Every writer has gone: the program closed its stderr, or ended.
    close(m_errorsPipe);
    m_errorsPipe = -1;
    return false;
}

bool RunningProgram::WaitForEnd(std::chrono::milliseconds patience)
{
    const auto until = Clock::now() + patience;
    while (m_pid > 0 && !m_ended) {
        int waited = 0;
        if (waitpid(m_pid, &waited, WNOHANG) == m_pid) {
            m_ended = true;
            m_end = Clock::now();
            // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
            m_status = WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
            break;
        }
        // Tested after waitpid, so even a patience of zero checks the process once.
        if (Clock::now() >= until)
            break;
        Read(20);
    }
    // What is left in the pipe once it has ended.
    while (m_ended && Read(0)) {
    }
    return m_ended;
}

double RunningProgram::Seconds() const
{
    return std::chrono::duration<double>((m_ended ? m_end : Clock::now()) - m_start).count();
}

void RunningProgram::Signal(int signal) const
{
    if (m_pid > 0 && !m_ended)
        kill(m_pid, signal);
}
