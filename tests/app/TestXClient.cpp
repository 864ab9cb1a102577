// The test's own X client.
#include "TestXClient.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Speaks to an X server over one libxcb connection and waits for the reply to each question it
// asks. A failed connection leaves m_connection null, which ManagerRunning and Clients answer with
// false and an empty list; the other requests need Connected() to be true first. Window lists are
// properties read by WindowsOf. Requests that close or destroy a window end in Sync, a round trip
// that holds the caller until the server has handled them.
TestXClient::TestXClient(const std::string& display)
{
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
    if (xcb_connection_has_error(connection) != 0) {
        // xcb_connect hands back an object even when it fails, and xcb_disconnect has to free it.
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    // A display name may choose a screen: ":5.1" sets screen to 1, and one step of the iterator
    // reaches that screen's root.
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&roots);
    m_root = roots.data->root;
}

TestXClient::~TestXClient()
{
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
}

std::uint32_t TestXClient::Atom(const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const std::uint32_t atom = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return atom;
}

std::vector<std::uint32_t> TestXClient::WindowsOf(std::uint32_t window, const char* property)
{
    std::vector<std::uint32_t> windows;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, Atom(property), XCB_ATOM_WINDOW, 0, 1024), nullptr);
    // A property that is not set comes back with format 0 and gives an empty list. The value's
    // length is in bytes, so 8 bytes are two windows.
    if (reply != nullptr && reply->format == 32) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        windows.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return windows;
}

bool TestXClient::ManagerRunning()
{
    return m_connection != nullptr && !WindowsOf(m_root, "_NET_SUPPORTING_WM_CHECK").empty();
}

std::vector<std::uint32_t> TestXClient::Clients()
{
    if (m_connection == nullptr)
        return {};
    return WindowsOf(m_root, "_NET_CLIENT_LIST");
}

std::vector<std::uint32_t> TestXClient::ClientsNamed(const std::string& name)
{
    std::vector<std::uint32_t> named;
    const std::uint32_t utf8 = Atom("UTF8_STRING");
    for (const std::uint32_t window : Clients()) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, Atom("_NET_WM_NAME"), utf8, 0, 256), nullptr);
        // The value has no closing zero, so its length is passed along. A window gone since it was
        // listed gives no reply and is passed over.
        if (reply != nullptr &&
            std::string(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply))) == name)
            named.push_back(window);
        std::free(reply);
    }
    return named;
}

void TestXClient::Sync()
{
    // A request that has been answered has been handled, and every one before it.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

void TestXClient::SendDeleteWindow(std::uint32_t window, std::uint32_t time)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom("WM_PROTOCOLS");
    event.data.data32[0] = Atom("WM_DELETE_WINDOW");
    event.data.data32[1] = time;
    // With an empty event mask the server sends the event to the client that created the window.
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    Sync();
}

void TestXClient::SendNetCloseWindow(std::uint32_t window, std::uint32_t time)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom("_NET_CLOSE_WINDOW");
    event.data.data32[0] = time;
    event.data.data32[1] = 2;  // from a pager, or a script
    // A window manager selects substructure redirection on the root, so the event is sent there
    // and event.window names the window to close.
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    Sync();
}

void TestXClient::Destroy(std::uint32_t window)
{
    xcb_destroy_window(m_connection, window);
    Sync();
}
