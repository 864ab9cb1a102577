// Qt's start watched: its platform messages turned into the program's one line, and its deadline.
#include "StartWatch.h"

#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "CommandLine.h"
#include "DisplayFailure.h"

extern char** environ;

namespace app {

namespace {

// What a run that started itself again on X hands on to the new run: the line's beginning.
constexpr const char* kEarlierStart = "ZALVORA_EARLIER_START";
// How long a display is given to answer.
constexpr std::chrono::seconds kPatience{2};

std::string g_earlierStart;

// A message of Qt's other than the start's, held until Qt has started: where it does not, the one
// line is all the program says.
struct Held {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString message;
};

// The start being watched: what the messages of Qt have said so far, and what the line needs.
struct Start {
    std::string program;
    std::string display;                // -display's, else DISPLAY's: the X display Qt opens
    std::vector<std::string> arguments; // as the program was started, for its start on X
    std::vector<std::string> tried;     // each platform Qt could not open, in Qt's order
    bool unknownSeen = false;           // a platform asked for that Qt has no plugin for
    std::vector<Held> held;             // Qt's other messages, said once it has started
};

std::mutex g_mutex;
std::unique_ptr<Start> g_start;
QtMessageHandler g_previous = nullptr;
// While Qt starts, descriptor 2 is /dev/null (g_null) and the program's stderr is kept aside
// (g_stderr): the client libraries of the displays write their own failures there (libwayland's
// "error: XDG_RUNTIME_DIR is invalid"), which the one line says in its words.
int g_stderr = STDERR_FILENO;
int g_null = -1;

// Descriptor 2 to /dev/null, or back to the program's stderr.
void Silence(bool silent)
{
    if (g_null >= 0)
        ::dup2(silent ? g_null : g_stderr, STDERR_FILENO);
}

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';
}

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string Joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : separator) + part;
    return joined;
}

bool IsWayland(const std::string& platform)
{
    return platform.starts_with("wayland");
}

// The first text between double quotes after the start of a message of Qt's.
std::string QuotedIn(const QString& message, const char* start)
{
    const QString text = message.mid(static_cast<int>(std::strlen(start)));
    const qsizetype end = text.indexOf(QLatin1Char('"'));
    return end < 0 ? std::string() : text.left(end).toLower().toStdString();
}

// A message of Qt's plugin loader about a platform it could not open is noted.
void NoteFailedPlatform(Start& start, const QString& message)
{
    static constexpr const char* kNotFound = "Could not find the Qt platform plugin \"";
    static constexpr const char* kNotLoaded = "Could not load the Qt platform plugin \"";
    if (message.startsWith(QLatin1String(kNotFound))) {
        const std::string name = QuotedIn(message, kNotFound);
        if (IsWayland(name)) {
            start.tried.push_back("Qt's Wayland plugin " + Quoted(name) + " is missing (it comes with the package qt6-wayland)");
        } else {
            start.unknownSeen = true;
            start.tried.push_back("Qt has no platform plugin " + Quoted(name));
        }
        return;
    }
    if (message.startsWith(QLatin1String(kNotLoaded))) {
        const std::string name = QuotedIn(message, kNotLoaded);
        if (name == "xcb")
            start.tried.push_back(XDisplayFailed(start.display));
        else if (IsWayland(name))
            start.tried.push_back(WaylandDisplayFailed());
        else
            start.tried.push_back("Qt's platform " + Quoted(name) + " could not start");
    }
}

// The platforms there are, from Qt's last word: "Available platform plugins are: a, b, c."
std::string PlatformsThereAre(const QString& fatal)
{
    static const QString kAvailable = QStringLiteral("Available platform plugins are: ");
    const qsizetype at = fatal.indexOf(kAvailable);
    if (at < 0)
        return "none";
    QString list = fatal.mid(at + kAvailable.size()).trimmed();
    if (list.endsWith(QLatin1Char('.')))
        list.chop(1);
    QStringList names = list.toLower().split(QStringLiteral(", "), Qt::SkipEmptyParts);
    names.sort();
    names.removeDuplicates();
    return names.join(QStringLiteral(", ")).toStdString();
}

// Writes the one line and ends the process; the caller holds g_mutex, so only one line is written.
[[noreturn]] void EndWith(const Start& start, std::vector<std::string> tried)
{
    if (!g_earlierStart.empty())
        tried.insert(tried.begin(), g_earlierStart);
    const std::string line = start.program + ": no display could be opened: " + Joined(tried, "; ") + "\n";
    for (std::size_t written = 0; written < line.size();) {
        const ssize_t wrote = ::write(g_stderr, line.data() + written, line.size() - written);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            break;
        written += static_cast<std::size_t>(wrote);
    }
    // Nothing of the half-made application is left to tidy: the process ends here.
    ::_exit(1);
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::unique_lock lock(g_mutex);
    if (g_start == nullptr) {
        lock.unlock();
        g_previous(type, context, message);
        return;
    }
    Start& start = *g_start;
    if (type == QtFatalMsg) {
        std::vector<std::string> tried = start.tried;
        if (!message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
            tried.push_back("Qt: " + message.section(QLatin1Char('\n'), 0, 0).toStdString());
        } else if (start.unknownSeen || tried.empty()) {
            if (tried.empty())
                tried.push_back("none of Qt's platform plugins could start");
            tried.push_back("Qt's platform plugins are " + PlatformsThereAre(message));
        }
        EndWith(start, std::move(tried));
    }
    const std::string_view category = context.category != nullptr ? context.category : "";
    // All the plugin loader says is of the start: the platforms it could not open are noted, and
    // its advice with them (Qt 6.5 on names the cursor library after any failure of X's plugin).
    if (category == "qt.qpa.plugin") {
        NoteFailedPlatform(start, message);
        return;
    }
    // Each platform's own word on its failure; the loader's message above names it.
    if ((category == "qt.qpa.xcb" && message.startsWith(QLatin1String("could not connect to display"))) ||
        message.startsWith(QLatin1String("Failed to create wl_display")))
        return;
    start.held.push_back({type, context.file != nullptr ? context.file : "", context.line,
                          context.function != nullptr ? context.function : "", std::string(category), message});
}

// The platform plugin Qt loaded last, by the file's name ("xcb" for libqxcb.so): the one it
// waits on when its start does not end. Empty when none is loaded.
std::string PlatformBeingOpened()
{
    std::string last;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            const std::string_view path = info->dlpi_name != nullptr ? info->dlpi_name : "";
            const std::size_t file = path.rfind("/platforms/libq");
            if (file != std::string_view::npos && path.ends_with(".so")) {
                const std::string_view name = path.substr(file + 15, path.size() - file - 15 - 3);
                *static_cast<std::string*>(found) = name.starts_with("wayland") ? "wayland" : std::string(name);
            }
            return 0;
        },
        &last);
    return last;
}

// Starts the program once more, on X, telling it what was tried before; returns only if it cannot.
void StartAgainOnX(const Start& start, const std::string& tried)
{
    std::vector<std::string> arguments = start.arguments;
    arguments.insert(arguments.end(), {"-platform", "xcb"});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::string note = std::string(kEarlierStart) + '=' + tried;
    std::vector<char*> envp;
    for (char** variable = environ; *variable != nullptr; ++variable)
        envp.push_back(*variable);
    envp.push_back(note.data());
    envp.push_back(nullptr);
    Silence(false);
    ::execve("/proc/self/exe", argv.data(), envp.data());
    Silence(true);
}

}  // namespace

void TakeEarlierStart()
{
    g_earlierStart = Variable(kEarlierStart);
    ::unsetenv(kEarlierStart);
}

StartWatch::StartWatch(int argc, char** argv)
{
    auto start = std::make_unique<Start>();
    start->program = ProgramName(argv[0]);
    start->display = ReadCommandLine(argc, argv).display;
    if (start->display.empty())
        start->display = Variable("DISPLAY");
    start->arguments.assign(argv, argv + argc);
    {
        const std::lock_guard lock(g_mutex);
        g_start = std::move(start);
        const int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (kept >= 0 && null >= 0) {
            g_stderr = kept;
            g_null = null;
            Silence(true);
        } else {
            for (const int descriptor : {kept, null}) {
                if (descriptor >= 0)
                    ::close(descriptor);
            }
        }
        g_previous = qInstallMessageHandler(OnMessage);
    }
    m_deadline = std::thread(&StartWatch::WaitForTheStart, this);
}

StartWatch::~StartWatch()
{
    Started();
}

void StartWatch::Started()
{
    if (!m_deadline.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_started = true;
        m_over.notify_all();
    }
    m_deadline.join();
    const std::lock_guard lock(g_mutex);
    qInstallMessageHandler(g_previous);
    if (g_null >= 0) {
        Silence(false);
        ::close(g_stderr);
        ::close(g_null);
    }
    g_stderr = STDERR_FILENO;
    g_null = -1;
    // What Qt said meanwhile is said where it always is.
    for (const Held& held : g_start->held) {
        const QMessageLogContext context(held.file.c_str(), held.line, held.function.c_str(), held.category.c_str());
        g_previous(held.type, context, held.message);
    }
    g_start.reset();
}

void StartWatch::WaitForTheStart()
{
    {
        std::unique_lock lock(m_mutex);
        if (m_over.wait_for(lock, kPatience, [this] { return m_started; }))
            return;
    }
    const std::lock_guard lock(g_mutex);
    const Start& start = *g_start;
    std::vector<std::string> tried = start.tried;
    const std::string platform = PlatformBeingOpened();
    if (platform == "xcb") {
        tried.push_back(XDisplaySilent(start.display));
        EndWith(start, std::move(tried));
    }
    tried.push_back(IsWayland(platform) ? WaylandDisplayFailed()
                    : platform.empty()  ? "Qt's platforms did not start"
                                        : "Qt's platform " + Quoted(platform) + " does not answer");
    // Qt's first platform never answered: X is tried once, in a new start, where a display is given.
    if (!start.display.empty())
        StartAgainOnX(start, Joined(tried, "; "));
    else
        tried.push_back(XDisplayFailed({}));
    EndWith(start, std::move(tried));
}

}  // namespace app
