// A process that the start-up harness starts: its own environment, its standard output read
// through a pipe, and what it used, from wait4, once it has ended.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <string>
#include <vector>

// The harness's own environment without the names in remove, and with the entries of add
// ("NAME=value"), each of which replaces any entry of its name.
struct ChildEnvironment {
    std::vector<std::string> add;
    std::vector<std::string> remove;
};

class ChildProcess {
public:
    // Where the process's standard output goes: to the harness, or nowhere.
    enum class Output { Pipe, Discard };

    // Starts argv[0] (looked up in PATH unless it holds a slash) with argv; standard error stays
    // the harness's own. Whether it started, and if not why, say Started() and Error().
    ChildProcess(const std::vector<std::string>& argv, const ChildEnvironment& environment,
                 Output output = Output::Pipe);
    // A process still running is killed (SIGKILL) and waited for.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    const std::string& Error() const { return m_error; }

    // Appends to output what the process writes, until its output ends (it closed it, normally
    // by ending), or output holds the text until (when it is not empty), or timeoutMs have passed.
    enum class Read { OutputEnded, Found, TimedOut };
    Read ReadInto(std::string& output, int timeoutMs, const std::string& until = {});

    // Sends the signal to the process, if it has not been waited for yet.
    void Signal(int signal);

    // Waits for the process to end; its exit status (as waitpid gives it) and its resource use.
    struct End {
        int status = 0;
        rusage usage{};
    };
    End Wait();

private:
    pid_t m_pid = -1;
    int m_output = -1;
    bool m_waited = false;
    std::string m_error;
};

// Runs the command to its end (killed after timeoutMs) and gives its standard output; empty,
// with error set, when it cannot start, is killed, or does not end with status 0.
std::string RunToEnd(const std::vector<std::string>& argv, const ChildEnvironment& environment, int timeoutMs,
                     std::string& error);
