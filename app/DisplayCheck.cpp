// Which displays Qt will try, and whether they answer.
#include "DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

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
    if (probe.XAnswers(display))
        return {true, true, {}};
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

Attempt TryPlatform(const std::string& platform, const CommandLine& line, const Environment& environment,
                    DisplayProbe& probe)
{
    const std::string_view name = std::string_view(platform).substr(0, platform.find(':'));
    if (name == "xcb")
        return TryX(line, environment, probe);
    if (name.starts_with("wayland"))
        return TryWayland(environment, probe);
    return {};
}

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

std::optional<std::string> NoDisplay(const CommandLine& line, const Environment& environment, DisplayProbe& probe)
{
    std::string tried;
    for (const std::string& platform : PlatformOrder(line, environment)) {
        const Attempt attempt = TryPlatform(platform, line, environment, probe);
        if (!attempt.checked || attempt.answered)
            return std::nullopt;
        if (!tried.empty())
            tried += "; ";
        tried += attempt.tried;
    }
    if (tried.empty())
        return std::nullopt;
    return tried;
}

SystemDisplayProbe::~SystemDisplayProbe()
{
    for (xcb_connection_t* connection : m_answered)
        xcb_disconnect(connection);
}

bool SystemDisplayProbe::XAnswers(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        // A connection that failed is still the library's to free.
        xcb_disconnect(connection);
        return false;
    }
    m_answered.push_back(connection);
    return true;
}

bool SystemDisplayProbe::WaylandAnswers(const std::string& socketPath)
{
    sockaddr_un address{};
    if (socketPath.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answered = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return answered;
}

}  // namespace app
