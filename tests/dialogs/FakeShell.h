// A shell, registry and launcher of the test's own: scripted results, and a record of the calls.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/shell/Shell.h"

// Put in place of the desktop's shell for as long as it lives.
class FakeShell final : public platform::Shell {
public:
    FakeShell();
    ~FakeShell() override;
    FakeShell(const FakeShell&) = delete;
    FakeShell& operator=(const FakeShell&) = delete;

    // Both answer at once, before they return.
    void ShellExecuteOpen(const std::string& target, platform::OpenDone done) override;
    void RegQueryDefault(const std::string& subkey, platform::QueryDone done) override;
    std::intptr_t WinExec(const std::string& commandLine) override;

    // What the calls give.
    std::intptr_t m_shellResult = platform::kShellSuccess;
    std::map<std::string, std::string> m_registry;  // a key not in it is missing
    std::intptr_t m_execResult = platform::kShellSuccess;

    // What was asked, in order: "open <target>", "reg <subkey>", "exec <command line>".
    std::vector<std::string> m_calls;

private:
    platform::Shell* m_previous;
};
