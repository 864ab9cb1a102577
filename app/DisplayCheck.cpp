// Which displays Qt will try, and whether they answer.
#include "DisplayCheck.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSettings>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace app {

namespace {

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';
}

// A variable set to nothing counts as not set, as DISPLAY and QT_QPA_PLATFORM do for their readers.
std::string NonEmpty(const Environment& environment, const char* name)
{
    return environment(name).value_or(std::string());
}

// What happened with one platform: nothing when it opened its display or is not one of ours to
// check, else what was tried.
struct Attempt {
    bool checked = false;
    bool answered = false;
    std::string tried;
};

Attempt TryX(const CommandLine& line, const Environment& environment, DisplayProbe& probe)
{
    const std::string display = !line.display.empty() ? line.display : NonEmpty(environment, "DISPLAY");
    if (display.empty())
        return {true, false, "no X display is given (DISPLAY is not set)"};
    switch (probe.XAnswers(display)) {
    case DisplayProbe::XAnswer::Answers: return {true, true, {}};
    case DisplayProbe::XAnswer::NoSuchScreen: return {true, false, "X display " + Quoted(display) + " has no such screen"};
    case DisplayProbe::XAnswer::Silent: break;
    }
    return {true, false, "X display " + Quoted(display) + " does not answer"};
}

// The socket as libwayland-client finds it: WAYLAND_DISPLAY, "wayland-0" by default, in
// XDG_RUNTIME_DIR unless it is a path of its own.
Attempt TryWayland(const Environment& environment, DisplayProbe& probe)
{
    // A compositor that started the program hands it a connected socket.
    if (!NonEmpty(environment, "WAYLAND_SOCKET").empty())
        return {true, true, {}};
    std::string name = NonEmpty(environment, "WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    std::string path = name;
    if (!name.starts_with('/')) {
        const std::string runtimeDir = NonEmpty(environment, "XDG_RUNTIME_DIR");
        if (runtimeDir.empty())
            return {true, false, "Wayland display " + Quoted(name) + " cannot be found (XDG_RUNTIME_DIR is not set)"};
        path = runtimeDir + '/' + name;
    }
    if (probe.WaylandAnswers(path))
        return {true, true, {}};
    return {true, false, "Wayland display " + Quoted(path) + " does not answer"};
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// One platform of the order, against the plugins Qt has (all of them when none could be told).
Attempt TryPlatform(const std::string& platform, const std::vector<std::string>& plugins, bool& unknownSeen,
                    const CommandLine& line, const Environment& environment, DisplayProbe& probe)
{
    const std::string name = Lowered(std::string_view(platform).substr(0, platform.find(':')));
    const bool wayland = name.starts_with("wayland");
    if (!plugins.empty() && std::find(plugins.begin(), plugins.end(), name) == plugins.end()) {
        if (wayland)
            return {true, false, "Qt's Wayland plugin " + Quoted(name) + " is missing (it comes with the package qt6-wayland)"};
        unknownSeen = true;
        return {true, false, "Qt has no platform plugin " + Quoted(name)};
    }
    if (name == "xcb")
        return TryX(line, environment, probe);
    if (wayland)
        return TryWayland(environment, probe);
    return {};
}

// Where the plugins of this Qt lie. Qt reads a qt.conf beside the program only once the
// application exists, which is after this check, so the check reads it as Qt will: its Prefix
// relative to the file's folder, its Plugins relative to the prefix.
QString PluginsFolder()
{
    const QString programFolder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    for (const QString& name : {QStringLiteral("qt6.conf"), QStringLiteral("qt.conf")}) {
        const QString file = QDir(programFolder).filePath(name);
        if (!QFile::exists(file))
            continue;
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Paths"));
        if (settings.childKeys().isEmpty())
            break;
        const QString prefix = QDir(programFolder).filePath(settings.value(QStringLiteral("Prefix"), QStringLiteral(".")).toString());
        return QDir(prefix).filePath(settings.value(QStringLiteral("Plugins"), QStringLiteral("plugins")).toString());
    }
    return QLibraryInfo::path(QLibraryInfo::PluginsPath);
}

// The keys of the platform plugins in a folder, read from each plugin's metadata without loading it.
void AddPlatformPlugins(const QString& folder, std::vector<std::string>& keys)
{
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
        QPluginLoader plugin(dir.filePath(file));
        const QJsonObject metaData = plugin.metaData();
        if (!metaData.value(QStringLiteral("IID")).toString().startsWith(QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
            continue;
        for (const QJsonValue key : metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray()) {
            std::string lowered = Lowered(key.toString().toStdString());
            if (std::find(keys.begin(), keys.end(), lowered) == keys.end())
                keys.push_back(std::move(lowered));
        }
    }
}

std::string Joined(std::vector<std::string> names, const char* separator)
{
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : separator) + name;
    return joined;
}

// An X connection opened on a thread of its own, so that a server that accepts and never answers
// (or a host that never replies) costs the check its patience and no more. A connection given up
// on is closed by its thread if it ever ends.
struct PendingX {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool abandoned = false;
    xcb_connection_t* connection = nullptr;
    int screen = 0;
};

}  // namespace

Environment ProcessEnvironment()
{
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr)
            return std::nullopt;
        return std::string(value);
    };
}

std::vector<std::string> PlatformOrder(const CommandLine& line, const Environment& environment)
{
    std::string names = !line.platform.empty() ? line.platform : NonEmpty(environment, "QT_QPA_PLATFORM");
    if (names.empty()) {
        // Unlike the others, a WAYLAND_DISPLAY set to nothing still counts for Qt.
        std::vector<std::string> order;
        if (environment("WAYLAND_DISPLAY").has_value() || NonEmpty(environment, "XDG_SESSION_TYPE") == "wayland")
            order.emplace_back("wayland");
        order.emplace_back("xcb");
        return order;
    }
    std::vector<std::string> order;
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t end = names.find(';', start);
        if (end == std::string::npos)
            end = names.size();
        if (end > start)
            order.push_back(names.substr(start, end - start));
        start = end + 1;
    }
    return order;
}

DisplayChoice ChooseDisplay(const CommandLine& line, const Environment& environment, DisplayProbe& probe)
{
    const std::vector<std::string> order = PlatformOrder(line, environment);
    const std::vector<std::string> plugins = probe.PlatformPlugins(line, environment);
    std::string tried;
    bool unknownSeen = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Attempt attempt = TryPlatform(order[i], plugins, unknownSeen, line, environment, probe);
        if (!attempt.checked || attempt.answered) {
            DisplayChoice choice;
            for (std::size_t rest = i; rest < order.size(); ++rest)
                choice.platforms += (rest == i ? "" : ";") + order[rest];
            return choice;
        }
        tried += (tried.empty() ? "" : "; ") + attempt.tried;
    }
    if (tried.empty())
        return {};
    if (unknownSeen)
        tried += "; Qt's platform plugins are " + Joined(plugins, ", ");
    return {tried, {}};
}

SystemDisplayProbe::SystemDisplayProbe(std::chrono::milliseconds patience)
    : m_patience(patience)
{
}

SystemDisplayProbe::~SystemDisplayProbe()
{
    for (xcb_connection_t* connection : m_answered)
        xcb_disconnect(connection);
}

DisplayProbe::XAnswer SystemDisplayProbe::XAnswers(const std::string& display)
{
    auto pending = std::make_shared<PendingX>();
    std::thread([pending, display] {
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
        const std::lock_guard lock(pending->mutex);
        if (pending->abandoned) {
            xcb_disconnect(connection);
            return;
        }
        pending->connection = connection;
        pending->screen = screen;
        pending->done = true;
        pending->ended.notify_one();
    }).detach();
    std::unique_lock lock(pending->mutex);
    if (!pending->ended.wait_for(lock, m_patience, [&pending] { return pending->done; })) {
        pending->abandoned = true;
        return XAnswer::Silent;
    }
    xcb_connection_t* connection = pending->connection;
    if (const int error = xcb_connection_has_error(connection); error != 0) {
        // A connection that failed is still the library's to free.
        xcb_disconnect(connection);
        // The library checks the screen itself, and says so, since its version 1.14.
        return error == XCB_CONN_CLOSED_INVALID_SCREEN ? XAnswer::NoSuchScreen : XAnswer::Silent;
    }
    if (pending->screen < 0 || pending->screen >= xcb_setup_roots_length(xcb_get_setup(connection))) {
        xcb_disconnect(connection);
        return XAnswer::NoSuchScreen;
    }
    m_answered.push_back(connection);
    return XAnswer::Answers;
}

bool SystemDisplayProbe::WaylandAnswers(const std::string& socketPath)
{
    sockaddr_un address{};
    if (socketPath.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    // A compositor whose backlog is full makes a blocking connect wait until it takes one; without
    // blocking the socket says so at once (EAGAIN), and the check asks again until its patience ends.
    const auto deadline = std::chrono::steady_clock::now() + m_patience;
    bool answered = false;
    for (;;) {
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            answered = true;
            break;
        }
        if ((errno != EAGAIN && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(socket);
    return answered;
}

std::vector<std::string> SystemDisplayProbe::PlatformPlugins(const CommandLine& line, const Environment& environment)
{
    // Where Qt looks: -platformpluginpath (else QT_QPA_PLATFORM_PLUGIN_PATH), the platforms folder
    // of each QT_PLUGIN_PATH entry, and that of its own plugins.
    std::vector<std::string> keys;
    const std::string pluginPath = !line.platformPluginPath.empty() ? line.platformPluginPath
                                                                    : NonEmpty(environment, "QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!pluginPath.empty())
        AddPlatformPlugins(QFile::decodeName(QByteArray::fromStdString(pluginPath)), keys);
    const QString platforms = QStringLiteral("/platforms");
    for (const QByteArray& folder : QByteArray::fromStdString(NonEmpty(environment, "QT_PLUGIN_PATH")).split(':')) {
        if (!folder.isEmpty())
            AddPlatformPlugins(QFile::decodeName(folder) + platforms, keys);
    }
    AddPlatformPlugins(PluginsFolder() + platforms, keys);
    return keys;
}

}  // namespace app
