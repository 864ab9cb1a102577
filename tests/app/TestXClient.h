// An X client of the test's own, through libxcb: it finds the windows a window manager lists, and
// asks them to close or destroys them as other programs of a desktop may.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

class TestXClient {
public:
    explicit TestXClient(const std::string& display);
    ~TestXClient();
    TestXClient(const TestXClient&) = delete;
    TestXClient& operator=(const TestXClient&) = delete;

    bool Connected() const { return m_connection != nullptr; }
    // Whether a window manager has named its supporting window on the root.
    bool ManagerRunning();
    // The windows the manager lists as its clients (_NET_CLIENT_LIST), and those of them whose
    // _NET_WM_NAME is the name given.
    std::vector<std::uint32_t> Clients();
    std::vector<std::uint32_t> ClientsNamed(const std::string& name);

    // Each returns once the server has handled the request, so that nothing of it is lost with a
    // client that goes at once. A close request as the window manager's close box sends it:
    void SendDeleteWindow(std::uint32_t window, std::uint32_t time);
    // A close request to the window manager, as pagers and scripts send it (wmctrl -c):
    void SendNetCloseWindow(std::uint32_t window, std::uint32_t time);
    // The window destroyed, as xdotool windowclose does:
    void Destroy(std::uint32_t window);

private:
    std::uint32_t Atom(const char* name);
    std::vector<std::uint32_t> WindowsOf(std::uint32_t window, const char* property);
    void Sync();

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
};
