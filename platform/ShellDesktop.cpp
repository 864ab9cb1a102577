// The desktop's shell, registry and launcher: xdg-open, xdg-mime, desktop entries and QProcess.
#include "ShellDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cctype>

#include "ShellCommandLine.h"
#include "ShellDesktopEntry.h"

namespace platform {

namespace {

// How long the open waits for xdg-open to hand the target over. Some handlers keep xdg-open
// running for as long as the program they started; one still running by then has started
// something, which counts as success.
constexpr int kOpenerWaitMs = 5000;
constexpr int kQueryWaitMs = 5000;

constexpr const char* kWebPageKey = ".htm";
constexpr const char* kOpenCommandSuffix = "\\shell\\open\\command";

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

long ReadWebPageClass(std::string& value)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return kErrorFileNotFound;
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    if (!query.waitForFinished(kQueryWaitMs) || query.exitStatus() != QProcess::NormalExit
        || query.exitCode() != 0)
        return kErrorFileNotFound;
    const QString id = QString::fromUtf8(query.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (id.isEmpty())
        return kErrorFileNotFound;
    value = id.toStdString();
    return kErrorSuccess;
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

}  // namespace

std::intptr_t ShellDesktop::ShellExecuteOpen(const std::string& target, int /*showCommand*/)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return kSeErrNoAssoc;
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    opener->start(xdgOpen, {QString::fromStdString(target)});
    if (!opener->waitForStarted()) {
        delete opener;
        return kErrorOutOfResources;
    }
    if (!opener->waitForFinished(QCoreApplication::instance() != nullptr ? kOpenerWaitMs : -1)) {
        // Left to finish on its own; the application deletes it at the latest when it ends.
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return kShellSuccess;
    }
    const std::intptr_t result = opener->exitStatus() == QProcess::NormalExit
        ? OpenerResult(opener->exitCode())
        : kSeErrAssocIncomplete;
    delete opener;
    return result;
}

long ShellDesktop::RegQueryDefault(const std::string& subkey, std::string& value)
{
    if (EqualsNoCase(subkey, kWebPageKey))
        return ReadWebPageClass(value);
    const std::string suffix = kOpenCommandSuffix;
    if (EndsWithNoCase(subkey, suffix) && subkey.size() > suffix.size())
        return ReadOpenCommand(subkey.substr(0, subkey.size() - suffix.size()), value);
    return kErrorFileNotFound;
}

std::intptr_t ShellDesktop::WinExec(const std::string& commandLine, int /*showCommand*/)
{
    const std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty())
        return kSeErrFileNotFound;
    const QString program = QString::fromStdString(words.front());
    const std::intptr_t missing = MissingProgramResult(program);
    if (missing != kShellSuccess)
        return missing;
    QStringList arguments;
    for (std::size_t i = 1; i < words.size(); ++i)
        arguments.append(QString::fromStdString(words[i]));
    // QProcess runs the program itself (no shell) and resolves a bare name through PATH.
    return QProcess::startDetached(program, arguments) ? kShellSuccess : kErrorBadFormat;
}

}  // namespace platform
