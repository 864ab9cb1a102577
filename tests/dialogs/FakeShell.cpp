// The scripted shell: gives the results it was told and records what it was asked.
#include "FakeShell.h"

// m_previous is declared last, so the results and the record are already built when this shell is
// installed.
FakeShell::FakeShell()
    : m_previous(platform::SetShell(this))
{
}

FakeShell::~FakeShell()
{
    platform::SetShell(m_previous);
}

void FakeShell::ShellExecuteOpen(const std::string& target, platform::OpenDone done)
{
    // Recorded before done runs, so a callback that looks at m_calls finds this call there.
    m_calls.push_back("open " + target);
    done(m_shellResult);
}

void FakeShell::RegQueryDefault(const std::string& subkey, platform::QueryDone done)
{
    m_calls.push_back("reg " + subkey);
    const auto found = m_registry.find(subkey);
    // A key stored with an empty value still succeeds.
    if (found == m_registry.end())
        done(platform::kErrorFileNotFound, {});
    else
        done(platform::kErrorSuccess, found->second);
}

std::intptr_t FakeShell::WinExec(const std::string& commandLine)
{
    m_calls.push_back("exec " + commandLine);
    return m_execResult;
}
