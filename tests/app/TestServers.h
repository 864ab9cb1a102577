// Display servers of a test's own: an X server (Xvfb), a Wayland compositor (weston, headless),
// and hostile listeners that never answer, each on loopback or in a folder of its own.
#pragma once

#include <string>
#include <sys/types.h>

// A new folder of the test's own in the system's temporary folder, named from name; empty when
// none can be made.
std::string MakeTemporaryFolder(const std::string& name);

// Xvfb on a display number it chooses itself, without TCP; Ready() once it has told its number.
class TestXServer {
public:
    TestXServer();
    ~TestXServer();
    TestXServer(const TestXServer&) = delete;
    TestXServer& operator=(const TestXServer&) = delete;

    bool Ready() const { return !m_display.empty(); }
    const std::string& Display() const { return m_display; }
    // Ends the server now.
    void Stop();
    // Stops the server where it is (SIGSTOP), so that it answers nothing, or lets it go on.
    void Pause(bool paused) const;

private:
    pid_t m_server = -1;
    std::string m_display;
};

// The openbox window manager on a display; Ready() is for the caller to see (its supporting
// window on the root), since openbox tells nothing when it has taken the screen.
class TestWindowManager {
public:
    explicit TestWindowManager(const std::string& display);
    ~TestWindowManager();
    TestWindowManager(const TestWindowManager&) = delete;
    TestWindowManager& operator=(const TestWindowManager&) = delete;

    bool Started() const { return m_manager > 0; }

private:
    pid_t m_manager = -1;
};

// A session bus of the test's own (dbus-daemon), as every desktop session has one.
class TestSessionBus {
public:
    TestSessionBus();
    ~TestSessionBus();
    TestSessionBus(const TestSessionBus&) = delete;
    TestSessionBus& operator=(const TestSessionBus&) = delete;

    bool Ready() const { return !m_address.empty(); }
    const std::string& Address() const { return m_address; }

private:
    pid_t m_daemon = -1;
    std::string m_address;
};

// A TCP listener on 127.0.0.1 at an X display's port that takes connections and never says a word.
class SilentXListener {
public:
    SilentXListener();
    ~SilentXListener();
    SilentXListener(const SilentXListener&) = delete;
    SilentXListener& operator=(const SilentXListener&) = delete;

    bool Ready() const { return m_socket >= 0; }
    std::string Display() const { return "127.0.0.1:" + std::to_string(m_number); }

private:
    int m_socket = -1;
    int m_number = 0;
};

// A Unix socket in a folder of its own that is listened on and never accepted from, its backlog
// filled by connections of its own, so that one more connect would wait.
class FullWaylandSocket {
public:
    FullWaylandSocket();
    ~FullWaylandSocket();
    FullWaylandSocket(const FullWaylandSocket&) = delete;
    FullWaylandSocket& operator=(const FullWaylandSocket&) = delete;

    bool Ready() const { return m_filled; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_folder;
    std::string m_path;
    int m_socket = -1;
    int m_fillers[64];
    int m_fillerCount = 0;
    bool m_filled = false;
};

// weston on its headless back end, its socket in a runtime folder of its own; not Ready() where
// weston is not installed.
class TestCompositor {
public:
    TestCompositor();
    ~TestCompositor();
    TestCompositor(const TestCompositor&) = delete;
    TestCompositor& operator=(const TestCompositor&) = delete;

    bool Ready() const { return m_ready; }
    const std::string& RuntimeFolder() const { return m_folder; }
    static constexpr const char* kSocket = "wayland-zalvora-test";

private:
    std::string m_folder;
    pid_t m_server = -1;
    bool m_ready = false;
};
