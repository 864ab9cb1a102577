// The scripted shell: gives the results it was told and records what it was asked.
#include "FakeShell.h"

FakeShell::FakeShell()
    : m_previous(platform::SetShell(this))
{
}

FakeShell::~FakeShell()
{
    platform::SetShell(m_previous);
}

std::intptr_t FakeShell::ShellExecuteOpen(const std::string& target, int showCommand)
{
    m_calls.push_back("open " + target);
    return showCommand == platform::kSwShow ? m_shellResult : platform::kErrorOutOfResources;
}

long FakeShell::RegQueryDefault(const std::string& subkey, std::string& value)
{
    m_calls.push_back("reg " + subkey);
    const auto found = m_registry.find(subkey);
    if (found == m_registry.end())
        return platform::kErrorFileNotFound;
    value = found->second;
    return platform::kErrorSuccess;
}

std::intptr_t FakeShell::WinExec(const std::string& commandLine, int showCommand)
{
    m_calls.push_back("exec " + commandLine);
    return showCommand == platform::kSwShow ? m_execResult : platform::kErrorOutOfResources;
}
