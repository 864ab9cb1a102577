// The tests' own display servers and hostile listeners.
#include "TestServers.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

std::string MakeTemporaryFolder(const std::string& name)
{
    std::string folder = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    return mkdtemp(folder.data()) != nullptr ? folder : std::string();
}

namespace {

std::string TemporaryFolder()
{
    return MakeTemporaryFolder("zalvora-servers");
}

pid_t Spawn(std::vector<std::string> arguments, posix_spawn_file_actions_t* actions, char** environment)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environment) != 0)
        return -1;
    return pid;
}

// Starts a program with its output and errors on /dev/null, in this process's environment less
// every variable that begins with one of the prefixes, plus the variables given.
pid_t SpawnQuiet(std::vector<std::string> arguments, std::vector<std::string> variables,
                 std::initializer_list<std::string_view> replacedPrefixes)
{
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        bool replaced = false;
        for (const std::string_view prefix : replacedPrefixes)
            replaced = replaced || text.starts_with(prefix);
        if (!replaced)
            variables.emplace_back(text);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const pid_t pid = Spawn(std::move(arguments), &actions, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void End(pid_t& pid)
{
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

// Starts a server that writes one line on the descriptor it is told (its display number, its
// address) and gives back that line, empty when it did not tell one within 30 s. The descriptor
// goes in the argument that ends in "=" or stands alone as "{fd}".
std::string SpawnTellingLine(std::vector<std::string> arguments, pid_t& server)
{
    int ready[2];
    if (pipe(ready) != 0)
        return {};
    for (std::string& argument : arguments) {
        if (argument == "{fd}")
            argument = std::to_string(ready[1]);
        else if (argument.ends_with('='))
            argument += std::to_string(ready[1]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    server = Spawn(std::move(arguments), &actions, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    std::string told;
    pollfd readable{ready[0], POLLIN, 0};
    char buffer[256];
    while (server > 0 && told.find('\n') == std::string::npos && poll(&readable, 1, 30'000) > 0) {
        const ssize_t got = read(ready[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        told.append(buffer, static_cast<std::size_t>(got));
    }
    close(ready[0]);
    if (told.find('\n') == std::string::npos)
        return {};
    return told.substr(0, told.find('\n'));
}

}  // namespace

TestXServer::TestXServer()
{
    const std::string number = SpawnTellingLine(
        {"Xvfb", "-displayfd", "{fd}", "-nolisten", "tcp", "-screen", "0", "64x64x24"}, m_server);
    if (!number.empty())
        m_display = ":" + number;
}

TestXServer::~TestXServer()
{
    Stop();
}

void TestXServer::Stop()
{
    End(m_server);
}

void TestXServer::Pause(bool paused) const
{
    if (m_server > 0)
        kill(m_server, paused ? SIGSTOP : SIGCONT);
}

TestWindowManager::TestWindowManager(const std::string& display)
{
    m_manager = SpawnQuiet({"openbox", "--sm-disable"}, {"DISPLAY=" + display}, {"DISPLAY="});
}

TestWindowManager::~TestWindowManager()
{
    End(m_manager);
}

TestSessionBus::TestSessionBus()
    : m_address(SpawnTellingLine({"dbus-daemon", "--session", "--nofork", "--print-address="}, m_daemon))
{
}

TestSessionBus::~TestSessionBus()
{
    End(m_daemon);
}

SilentXListener::SilentXListener()
{
    for (int number = 90; number < 200 && m_socket < 0; ++number) {
        const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(listener, 8) == 0) {
            m_socket = listener;
            m_number = number;
        } else {
            close(listener);
        }
    }
}

SilentXListener::~SilentXListener()
{
    if (m_socket >= 0)
        close(m_socket);
}

FullWaylandSocket::FullWaylandSocket()
    : m_folder(TemporaryFolder())
    , m_path(m_folder + "/wayland-full")
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, m_path.c_str(), sizeof(address.sun_path) - 1);
    m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || listen(m_socket, 0) != 0)
        return;
    while (m_fillerCount < static_cast<int>(std::size(m_fillers))) {
        const int filler = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            m_filled = errno == EAGAIN;
            close(filler);
            break;
        }
        m_fillers[m_fillerCount++] = filler;
    }
}

FullWaylandSocket::~FullWaylandSocket()
{
    for (int i = 0; i < m_fillerCount; ++i)
        close(m_fillers[i]);
    if (m_socket >= 0)
        close(m_socket);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

TestCompositor::TestCompositor()
    : m_folder(TemporaryFolder())
{
    if (m_folder.empty() || chmod(m_folder.c_str(), 0700) != 0)
        return;
    m_server = SpawnQuiet({"weston", "--backend=headless-backend.so", std::string("--socket=") + kSocket, "--idle-time=0"},
                          {"XDG_RUNTIME_DIR=" + m_folder}, {"XDG_RUNTIME_DIR=", "WAYLAND_", "DISPLAY="});
    const std::string socket = m_folder + "/" + kSocket;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (m_server > 0 && !m_ready && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(m_server, nullptr, WNOHANG) == m_server) {
            m_server = -1;  // weston is missing or could not start
            break;
        }
        m_ready = std::filesystem::exists(socket);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TestCompositor::~TestCompositor()
{
    End(m_server);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}
