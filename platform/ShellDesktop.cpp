// The desktop's shell, registry and launcher: xdg-open, xdg-mime, desktop entries and QProcess.
#include "ShellDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <memory>
#include <unistd.h>

#include "ShellCommandLine.h"
#include "ShellDesktopEntry.h"

namespace platform {

namespace {

// The kernel's limit on one argument of a new program (MAX_ARG_STRLEN, 32 pages), with its
// terminating zero.
constexpr std::size_t kMaxArgumentBytes = 32 * 4096;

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

// Runs report from the event loop, outside whatever is running now: an answer may open a modal
// box, which must not nest inside a helper program's signal.
void Later(std::function<void()> report)
{
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(report));
}

// A helper program that the application owns. One still running when the application ends is
// ended with it, quietly: the opener's browser has long since been handed the target.
class HelperProcess final : public QProcess {
public:
    using QProcess::QProcess;
    ~HelperProcess() override
    {
        if (state() != NotRunning) {
            kill();
            waitForFinished();
        }
    }
};

// What became of a helper program.
struct ChildOutcome {
    enum End { Exited, NotStarted, Crashed, StillRunning } end;
    int exitCode = 0;
    QByteArray output;
};

// Starts a helper program with no input and its errors on ours, and tells done, once, how it
// ended, or that it is still running after patienceMs; then it is ended when endWhenLate is set,
// otherwise left to finish on its own. The application owns it until it has finished.
void StartChild(const QString& program, const QStringList& arguments, bool readOutput, int patienceMs,
                bool endWhenLate, std::function<void(const ChildOutcome&)> done)
{
    auto* child = new HelperProcess(QCoreApplication::instance());
    child->setStandardInputFile(QProcess::nullDevice());
    if (!readOutput)
        child->setStandardOutputFile(QProcess::nullDevice());
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    auto* patience = new QTimer(child);
    patience->setSingleShot(true);

    auto pending = std::make_shared<std::function<void(const ChildOutcome&)>>(std::move(done));
    const auto answer = [pending](ChildOutcome outcome) {
        if (!*pending)
            return;
        Later([report = std::move(*pending), outcome = std::move(outcome)] { report(outcome); });
        *pending = nullptr;
    };
    QObject::connect(child, &QProcess::errorOccurred, child, [child, answer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;  // a crash or a kill also ends with finished
        answer({ChildOutcome::NotStarted, 0, {}});
        child->deleteLater();
    });
    QObject::connect(child, &QProcess::finished, child, [child, answer](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit)
            answer({ChildOutcome::Exited, exitCode, child->readAllStandardOutput()});
        else
            answer({ChildOutcome::Crashed, 0, {}});
        child->deleteLater();
    });
    QObject::connect(patience, &QTimer::timeout, child, [child, answer, endWhenLate] {
        answer({ChildOutcome::StillRunning, 0, {}});
        if (endWhenLate)
            child->kill();
    });
    child->start(program, arguments);
    patience->start(patienceMs);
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
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) {
        Later([done = std::move(done)] { done(kErrorFileNotFound, {}); });
        return;
    }
    StartChild(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")}, true,
               patienceMs, true, [done = std::move(done)](const ChildOutcome& outcome) {
                   if (outcome.end != ChildOutcome::Exited || outcome.exitCode != 0) {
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
    value = RegisteredOpenCommand(*entry);
    return kErrorSuccess;
}

// Why a program cannot be started, in the launcher's codes.
std::intptr_t MissingProgramResult(const QString& program)
{
    if (!program.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(program).isEmpty() ? kSeErrFileNotFound : kShellSuccess;
    const QFileInfo file(program);
    if (!file.absoluteDir().exists())
        return kSeErrPathNotFound;
    if (!file.exists())
        return kSeErrFileNotFound;
    if (!file.isFile() || !file.isExecutable())
        return kSeErrAccessDenied;
    return kShellSuccess;
}

// Whether the system would refuse to start a program with these words as its arguments for
// their length (E2BIG): one word past the kernel's limit, or all of them past the system's.
bool ArgumentsTooLong(const std::vector<std::string>& words)
{
    const long systemLimit = sysconf(_SC_ARG_MAX);
    // The program inherits our environment, which counts against the same limit.
    std::size_t total = 0;
    for (char** variable = environ; *variable != nullptr; ++variable)
        total += std::char_traits<char>::length(*variable) + 1 + sizeof(char*);
    for (const std::string& word : words) {
        if (word.size() + 1 > kMaxArgumentBytes)
            return true;
        total += word.size() + 1 + sizeof(char*);
    }
    return systemLimit > 0 && total > static_cast<std::size_t>(systemLimit);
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
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        Later([done = std::move(done)] { done(kSeErrNoAssoc); });
        return;
    }
    StartChild(xdgOpen, {QString::fromStdString(target)}, false, m_openerPatienceMs, false,
               [done = std::move(done)](const ChildOutcome& outcome) {
                   switch (outcome.end) {
                   case ChildOutcome::Exited: done(OpenerResult(outcome.exitCode)); break;
                   case ChildOutcome::StillRunning: done(kShellSuccess); break;
                   case ChildOutcome::NotStarted: done(kErrorOutOfResources); break;
                   case ChildOutcome::Crashed: done(kSeErrAssocIncomplete); break;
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
    if (ArgumentsTooLong(words))
        return kSeErrOutOfMemory;
    const QString program = QString::fromStdString(words.front());
    const std::intptr_t missing = MissingProgramResult(program);
    if (missing != kShellSuccess)
        return missing;
    QStringList arguments;
    for (std::size_t i = 1; i < words.size(); ++i)
        arguments.append(QString::fromStdString(words[i]));
    // QProcess runs the program itself (no shell) and resolves a bare name through PATH; the
    // program is detached, so nothing waits for it to end.
    return QProcess::startDetached(program, arguments) ? kShellSuccess : kErrorBadFormat;
}

Shell& DesktopShell()
{
    static ShellDesktop desktop;
    return desktop;
}

}  // namespace platform
