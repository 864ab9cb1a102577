// The built program run as a user runs it, from a clean environment: its status, what it wrote
// on stderr and how long it took, under the conditions a hostile start gives it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

// What the process is started with besides its arguments and variables.
struct StartConditions {
    std::vector<int> closedDescriptors;  // of 0, 1 and 2; stderr closed is read as empty
    std::string openFiles;               // prlimit's "soft:hard" of open files, when given
};

// One run of a program: started in our environment without any display or platform of its own,
// with the variables given, stdout on /dev/null and stderr read. Ended with SIGKILL if still
// running when it goes.
class RunningProgram {
public:
    RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& variables, const StartConditions& conditions = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    // Waits up to the time given for the process to end: true once it has.
    bool WaitForEnd(std::chrono::milliseconds patience);
    bool Ended() const { return m_ended; }
    // Its exit status, or 128 and the signal that ended it.
    int Status() const { return m_status; }
    // Seconds from its start to its end, or to now.
    double Seconds() const;
    const std::string& Errors() const { return m_errors; }
    void Signal(int signal) const;

private:
    // Reads what stderr has within the time given; false when it had nothing.
    bool Read(int timeoutMs);

    pid_t m_pid = -1;
    int m_errorsPipe = -1;
    bool m_ended = false;
    int m_status = -1;
    std::string m_errors;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_end;
};
