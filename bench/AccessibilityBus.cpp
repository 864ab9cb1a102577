// StartAccessibilityBus and RegistrationWatch, through the D-Bus command-line tools.
#include "AccessibilityBus.h"

#include <cstdlib>

namespace {

constexpr int kBusStartMs = 10'000;
// dbus-monitor says it has become a monitor by losing the name it connected with.
constexpr const char* kMonitoring = "member=NameLost\n";
constexpr const char* kRegistration = "interface=org.a11y.atspi.Socket; member=Embed\n";

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\n");
    const std::size_t last = text.find_last_not_of(" \t\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

std::string StartAccessibilityBus(std::string& error)
{
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
        error = "the accessibility bus needs a session bus: run the harness under dbus-run-session";
        return {};
    }
    const std::string address = Trimmed(RunToEnd({"dbus-send", "--session", "--print-reply=literal",
                                                  "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
                                                 {}, kBusStartMs, error));
    if (address.empty()) {
        error = "no accessibility bus: " + error;
        return {};
    }
    // Any call to the registry starts it, so that the first application does not wait for it.
    const std::string children =
        RunToEnd({"dbus-send", "--bus=" + address, "--print-reply=literal", "--dest=org.a11y.atspi.Registry",
                  "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties.Get",
                  "string:org.a11y.atspi.Accessible", "string:ChildCount"},
                 {}, kBusStartMs, error);
    if (children.empty()) {
        error = "no accessibility registry: " + error;
        return {};
    }
    return address;
}

RegistrationWatch::RegistrationWatch(const std::string& address)
    : m_monitor({"dbus-monitor", "--address", address, "type='method_call',member='Embed'"}, {})
{
    if (!m_monitor.Started()) {
        m_error = m_monitor.Error();
        return;
    }
    if (m_monitor.ReadInto(m_pending, kBusStartMs, kMonitoring) != ChildProcess::Read::Found) {
        m_error = "dbus-monitor did not start watching the accessibility bus";
        return;
    }
    m_pending.clear();
}

bool RegistrationWatch::Registered(int timeoutMs)
{
    if (m_monitor.ReadInto(m_pending, timeoutMs, kRegistration) != ChildProcess::Read::Found)
        return false;
    m_pending.erase(0, m_pending.find(kRegistration) + std::string(kRegistration).size());
    return true;
}
