// The words of the one line for the displays Qt could not open.
#include "DisplayFailure.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace app {

namespace {

std::string InQuotes(const std::string& text)
{
    return '"' + text + '"';
}

// An unset variable and one set to nothing both come back as an empty string, so callers need a
// single test for either.
std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Connects to an address, giving up after a bound: whether anyone listens there.
bool Listens(const sockaddr* address, socklen_t size)
{
    const int socket = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    // The socket does not block, so a connect that cannot finish at once fails with EINPROGRESS
    // and is waited for below; other errors mean that nobody listens.
    bool listens = ::connect(socket, address, size) == 0;
    if (!listens && errno == EINPROGRESS) {
        pollfd writable{socket, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        // The socket turns writable when the connect ends, whether it succeeded or not, so
        // SO_ERROR has to tell which. A poll that runs out after 500 ms returns 0 and counts as
        // not listening.
        listens = poll(&writable, 1, 500) == 1 && getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
                  error == 0;
    }
    ::close(socket);
    return listens;
}

bool ListensOnUnixSocket(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a null byte, which the zeroed address already holds, so the
    // text goes in one byte later.
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // The length is part of an abstract name, so no closing null is counted there, while a file's
    // path counts its own. For "/tmp/.X11-unix/X0", 17 characters, both come to 18 bytes after the
    // offset of sun_path.
    return Listens(reinterpret_cast<const sockaddr*>(&address),
                   static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1)));
}

// Whether the X server of a display listens, though the display failed: libxcb refuses a screen
// that the server lacks once the server has answered, and Qt then says no more than that it could
// not connect. Screen 0 every server has; a host by name is not looked up.
bool LacksScreen(const std::string& display)
{
    // The last colon is the one that counts, as an IPv6 host has its own: "::1:0.2" splits into
    // host "::1", display 0 and screen 2.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return false;
    const std::string_view rest = std::string_view(display).substr(colon + 1);
    const std::size_t dot = rest.find('.');
    int number = 0;
    int screen = 0;
    // Each number must be read up to its end, so "0.1x" is turned down. The bound 59535 keeps 6000
    // + number within 65535, the highest port.
    if (dot == std::string_view::npos ||
        std::from_chars(rest.data(), rest.data() + dot, number).ptr != rest.data() + dot ||
        std::from_chars(rest.data() + dot + 1, rest.data() + rest.size(), screen).ptr != rest.data() + rest.size() ||
        screen == 0 || number < 0 || number > 59535)
        return false;
    const std::string host = display.substr(0, colon);
    if (host.empty() || host == "unix") {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        return ListensOnUnixSocket(socket, true) || ListensOnUnixSocket(socket, false);
    }
    const auto port = htons(static_cast<std::uint16_t>(6000 + number));
    sockaddr_in v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = port;
        return Listens(reinterpret_cast<const sockaddr*>(&v4), sizeof v4);
    }
    sockaddr_in6 v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = port;
        return Listens(reinterpret_cast<const sockaddr*>(&v6), sizeof v6);
    }
    return false;
}

}  // namespace

std::string XDisplayFailed(const std::string& display)
{
    if (display.empty())
        return "no X display is given (DISPLAY is not set)";
    // LacksScreen may connect to the server again, so this message can take a moment to make.
    return "X display " + InQuotes(display) + (LacksScreen(display) ? " has no such screen" : " does not answer");
}

std::string XDisplaySilent(const std::string& display)
{
    // The server is not asked again here, so there is no further wait.
    return "X display " + InQuotes(display) + " does not answer";
}

std::string WaylandDisplayFailed()
{
    std::string name = EnvironmentValue("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    // An absolute path needs no folder, so it is settled before XDG_RUNTIME_DIR is looked at.
    if (name.starts_with('/'))
        return "Wayland display " + InQuotes(name) + " does not answer";
    const std::string runtimeFolder = EnvironmentValue("XDG_RUNTIME_DIR");
    if (runtimeFolder.empty())
        return "Wayland display " + InQuotes(name) + " cannot be found (XDG_RUNTIME_DIR is not set)";
    return "Wayland display " + InQuotes(runtimeFolder + '/' + name) + " does not answer";
}


}  // namespace app
