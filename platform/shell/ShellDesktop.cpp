// The desktop's shell, registry and launcher: xdg-open, xdg-mime, desktop entries and QProcess.
#include "platform/shell/ShellDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cctype>

#include "platform/shell/ShellCommandLine.h"
#include "platform/shell/ShellDesktopEntry.h"
#include "platform/shell/ShellHelper.h"

namespace platform {

namespace {

// xdg-open's documented exit codes and the shell's results for them.
struct OpenerExit {
    int exitCode;
    std::intptr_t result;
};
constexpr OpenerExit kOpenerExits[] = {
    {0, kShellSuccess},
    {1, kSeErrFileNotFound},  // error in the command line: the target is not one it can take
    {2, kSeErrFileNotFound},  // a file named on the command line does not exist
    {3, kSeErrNoAssoc},       // a required tool could not be found: nothing to open it with
    {4, kSeErrNoAssoc},       // the action failed: no handler took the target
};

// The shell's result for an exit code of xdg-open.
std::intptr_t OpenerResult(int exitCode)
{
    for (const OpenerExit& exit : kOpenerExits) {
        if (exit.exitCode == exitCode)
            return exit.result;
    }
    return kSeErrAssocIncomplete;  // the handler broke off in a way of its own
}

// Runs report from the event loop, outside whatever is running now, as the helpers' answers come.
void Later(std::function<void()> report)
{
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(report));
}

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

void ReadWebPageClass(int patienceMs, QueryDone done)
{
    const QString xdgMime = FindProgram(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) {
        Later([done = std::move(done)] { done(kErrorFileNotFound, {}); });
        return;
    }
    // Its answer is one desktop file id on a line: more than the longest id and its line's end is
    // no answer, however much more the helper has to say.
    HelperRun run;
    run.outputLimit = kMaxDesktopIdLength + 2;
    run.patienceMs = patienceMs;
    run.endWhenLate = true;
    StartHelper(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")}, run,
               [done = std::move(done)](const HelperOutcome& outcome) {
                   if (outcome.end != HelperOutcome::Exited || outcome.exitCode != 0) {
                       done(kErrorFileNotFound, {});
                       return;
                   }
                   const QString id = QString::fromUtf8(outcome.output).section(QLatin1Char('\n'), 0, 0).trimmed();
                   if (id.isEmpty())
                       done(kErrorFileNotFound, {});
                   else
                       done(kErrorSuccess, id.toStdString());
               });
}

long ReadOpenCommand(const std::string& desktopId, std::string& value)
{
    const std::string path = FindDesktopFile(desktopId);
    if (path.empty())
        return kErrorFileNotFound;
    const std::optional<DesktopEntry> entry = ReadDesktopEntry(path);
    if (!entry || entry->exec.empty())
        return kErrorFileNotFound;
    std::optional<std::string> command = RegisteredOpenCommand(*entry);
    if (!command)
        return kErrorNotEnoughMemory;
    value = std::move(*command);
    return kErrorSuccess;
}

// The program of a command line as it is started, or why it cannot be, in the launcher's codes. A
// bare name is looked up on PATH; a relative path is refused, never taken from the current folder.
std::intptr_t ProgramToStart(const std::string& word, QString& program)
{
    program = QString::fromStdString(word);
    if (!program.contains(QLatin1Char('/'))) {
        program = FindProgram(program);
        return program.isEmpty() ? kSeErrFileNotFound : kShellSuccess;
    }
    if (!program.startsWith(QLatin1Char('/')))
        return kSeErrPathNotFound;
    const QFileInfo file(program);
    if (!file.absoluteDir().exists())
        return kSeErrPathNotFound;
    if (!file.exists())
        return kSeErrFileNotFound;
    if (!file.isFile() || !file.isExecutable())
        return kSeErrAccessDenied;
    return kShellSuccess;
}

}  // namespace

// Some handlers keep xdg-open running for as long as the program they started; one still running
// after the opener's patience has started something, which counts as success. A query running
// past its patience is ended and finds nothing.
ShellDesktop::ShellDesktop(int openerPatienceMs, int queryPatienceMs)
    : m_openerPatienceMs(openerPatienceMs)
    , m_queryPatienceMs(queryPatienceMs)
{
}

void ShellDesktop::ShellExecuteOpen(const std::string& target, OpenDone done)
{
    const QString xdgOpen = FindProgram(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        Later([done = std::move(done)] { done(kSeErrNoAssoc); });
        return;
    }
    HelperRun run;
    run.patienceMs = m_openerPatienceMs;
    StartHelper(xdgOpen, {QString::fromStdString(target)}, run, [done = std::move(done)](const HelperOutcome& outcome) {
        switch (outcome.end) {
        case HelperOutcome::Exited: done(OpenerResult(outcome.exitCode)); break;
        case HelperOutcome::StillRunning: done(kShellSuccess); break;
        case HelperOutcome::NotStarted: done(kErrorOutOfResources); break;
        case HelperOutcome::Crashed:
        case HelperOutcome::TooMuchOutput: done(kSeErrAssocIncomplete); break;
        }
    });
}

void ShellDesktop::RegQueryDefault(const std::string& subkey, QueryDone done)
{
    if (EqualsNoCase(subkey, kWebPageKey)) {
        ReadWebPageClass(m_queryPatienceMs, std::move(done));
        return;
    }
    std::string value;
    long status = kErrorFileNotFound;
    const std::string suffix = kOpenCommandKey;
    if (EndsWithNoCase(subkey, suffix) && subkey.size() > suffix.size())
        status = ReadOpenCommand(subkey.substr(0, subkey.size() - suffix.size()), value);
    Later([done = std::move(done), status, value = std::move(value)] { done(status, value); });
}

std::intptr_t ShellDesktop::WinExec(const std::string& commandLine)
{
    const std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty())
        return kSeErrFileNotFound;
    std::vector<std::size_t> lengths;
    for (const std::string& word : words)
        lengths.push_back(word.size());
    if (!ArgumentsFit(lengths))
        return kSeErrOutOfMemory;
    QString program;
    const std::intptr_t missing = ProgramToStart(words.front(), program);
    if (missing != kShellSuccess)
        return missing;
    QStringList arguments;
    for (std::size_t i = 1; i < words.size(); ++i)
        arguments.append(QString::fromStdString(words[i]));
    // QProcess runs the program itself (no shell), by its absolute path; the program is
    // detached, so nothing waits for it to end.
    return QProcess::startDetached(program, arguments) ? kShellSuccess : kErrorBadFormat;
}

Shell& DesktopShell()
{
    static ShellDesktop desktop;
    return desktop;
}

}  // namespace platform
