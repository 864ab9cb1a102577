// The desktop's shell, registry and launcher: xdg-open, xdg-mime, desktop entries, and the
// programs started for the player.
#include "platform/shell/ShellDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>
#include <memory>
#include <sys/wait.h>
#include <utility>
#include <vector>

#include "platform/shell/ShellCommandLine.h"
#include "platform/shell/ShellDesktopEntry.h"
#include "platform/shell/ShellHelper.h"
#include "platform/shell/ShellLaunch.h"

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

// Whether the game can start the entry's command for a web page: an application's, one not
// deleted (Hidden), not one that needs a terminal, whose TryExec program, if it names one, is there.
bool CanStart(const DesktopEntry& entry)
{
    if (entry.hidden || entry.type != "Application" || entry.terminal || entry.exec.empty())
        return false;
    if (entry.tryExec.empty())
        return true;
    const QString program = QFile::decodeName(QByteArray::fromStdString(entry.tryExec));
    if (!program.contains(QLatin1Char('/')))
        return !FindProgram(program).isEmpty();
    const QFileInfo file(program);
    return program.startsWith(QLatin1Char('/')) && file.isFile() && file.isExecutable();
}

struct RegistryAnswer {
    long status = kErrorFileNotFound;
    std::string value;
};

// Runs on a pool thread: what it reads grows with what the desktop's folders hold.
RegistryAnswer ReadOpenCommand(const std::string& desktopId, const DesktopFolders& folders, const std::string& locale)
{
    const std::string path = FindDesktopFile(desktopId, folders);
    if (path.empty())
        return {};
    const std::optional<DesktopEntry> entry = ReadDesktopEntry(path, locale);
    if (!entry || !CanStart(*entry))
        return {};
    std::optional<std::string> command = RegisteredOpenCommand(*entry);
    if (!command)
        return {kErrorNotEnoughMemory, {}};
    return {kErrorSuccess, std::move(*command)};
}

// Runs work on the application's pool and tells done its result from the event loop; nothing if
// the application goes first (the pool waits for work still running, which is bounded).
template <typename Result>
void OffThread(std::function<Result()> work, std::function<void(const Result&)> done)
{
    auto* watcher = new QFutureWatcher<Result>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        done(watcher->result());
        watcher->deleteLater();
    });
    auto promise = std::make_shared<QPromise<Result>>();
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->start();
        promise->addResult(work());
        promise->finish();
    });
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

// The openers still running, by target, and the opens waiting for one's answer.
struct ShellDesktop::Openers {
    struct Opener {
        bool answered = false;
        std::vector<OpenDone> waiting;
        // The application that watches it: one gone with its watch knows of no opener.
        QPointer<QCoreApplication> application = QCoreApplication::instance();
    };
    std::map<std::string, std::shared_ptr<Opener>> running;

    // Tells every open waiting for the opener its result, once.
    static void Answer(Opener& opener, std::intptr_t result)
    {
        if (opener.answered)
            return;
        opener.answered = true;
        for (OpenDone& done : std::exchange(opener.waiting, {}))
            Later([done = std::move(done), result] { done(result); });
    }
};

// Some handlers keep xdg-open running for as long as the program they started; one still running
// after the opener's patience has started something, which counts as success, and is left to run.
// A query running past its patience is ended and finds nothing.
ShellDesktop::ShellDesktop(int openerPatienceMs, int queryPatienceMs)
    : m_openerPatienceMs(openerPatienceMs)
    , m_queryPatienceMs(queryPatienceMs)
    , m_openers(std::make_shared<Openers>())
{
}

ShellDesktop::~ShellDesktop() = default;

void ShellDesktop::ShellExecuteOpen(const std::string& target, OpenDone done)
{
    // The target's opener still runs: this open is its open, and gets its answer.
    if (const auto running = m_openers->running.find(target);
        running != m_openers->running.end() && running->second->application == QCoreApplication::instance()) {
        Openers::Opener& opener = *running->second;
        if (opener.answered)
            Later([done = std::move(done)] { done(kShellSuccess); });
        else
            opener.waiting.push_back(std::move(done));
        return;
    }
    const QString xdgOpen = FindProgram(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        Later([done = std::move(done)] { done(kSeErrNoAssoc); });
        return;
    }
    auto opener = std::make_shared<Openers::Opener>();
    opener->waiting.push_back(std::move(done));
    const std::weak_ptr<Openers> openers = m_openers;
    const int error = StartForPlayer(xdgOpen, {QString::fromStdString(target)}, [openers, opener, target](int status) {
        std::intptr_t result = kSeErrAssocIncomplete;  // ended by a signal: the handler broke off
        if (WIFEXITED(status))
            result = OpenerResult(WEXITSTATUS(status));
        Openers::Answer(*opener, result);
        if (const std::shared_ptr<Openers> all = openers.lock()) {
            if (const auto entry = all->running.find(target); entry != all->running.end() && entry->second == opener)
                all->running.erase(entry);
        }
    });
    if (error != 0) {
        Openers::Answer(*opener, kErrorOutOfResources);
        return;
    }
    m_openers->running[target] = opener;
    QTimer::singleShot(m_openerPatienceMs, QCoreApplication::instance(),
                       [opener] { Openers::Answer(*opener, kShellSuccess); });
}

void ShellDesktop::RegQueryDefault(const std::string& subkey, QueryDone done)
{
    if (EqualsNoCase(subkey, kWebPageKey)) {
        ReadWebPageClass(m_queryPatienceMs, std::move(done));
        return;
    }
    const std::string suffix = kOpenCommandKey;
    if (!EndsWithNoCase(subkey, suffix) || subkey.size() == suffix.size()) {
        Later([done = std::move(done)] { done(kErrorFileNotFound, {}); });
        return;
    }
    // What the environment names is read here; the folders are searched on the pool.
    std::function<RegistryAnswer()> work = [id = subkey.substr(0, subkey.size() - suffix.size()),
                                            folders = CurrentDesktopFolders(), locale = MessagesLocale()] {
        return ReadOpenCommand(id, folders, locale);
    };
    OffThread<RegistryAnswer>(std::move(work), [done = std::move(done)](const RegistryAnswer& answer) {
        done(answer.status, answer.value);
    });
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
    // The program itself is run (no shell), by its absolute path, as the player's: nothing waits
    // for it to end, and it is only reaped when it does.
    switch (StartForPlayer(program, arguments, [](int) {})) {
    case 0: return kShellSuccess;
    case E2BIG:
    case ENOMEM: return kSeErrOutOfMemory;
    case EACCES: return kSeErrAccessDenied;
    case ENOENT: return kSeErrFileNotFound;
    default: return kErrorBadFormat;
    }
}

Shell& DesktopShell()
{
    static ShellDesktop desktop;
    return desktop;
}

}  // namespace platform
