// AccessibilityBus and RegistrationWatch, through at-spi2-core's launcher and the D-Bus tools.
#include "AccessibilityBus.h"

#include <signal.h>
#include <time.h>

#include <cstdlib>

namespace {

constexpr const char* kLauncher = "/usr/libexec/at-spi-bus-launcher";
constexpr int kBusStartMs = 10'000;
constexpr int kNamePollMs = 10;
// dbus-monitor says it has become a monitor by losing the name it connected with.
constexpr const char* kMonitoring = "member=NameLost\n";
constexpr const char* kRegistration = "interface=org.a11y.atspi.Socket; member=Embed\n";

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\n");
    const std::size_t last = text.find_last_not_of(" \t\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool SessionHasBusName(std::string& error)
{
    return Trimmed(RunToEnd({"dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"},
                            {}, kBusStartMs, error)) == "boolean true";
}

void Sleep(int ms)
{
    const timespec pause{0, ms * 1'000'000L};
    nanosleep(&pause, nullptr);
}

}  // namespace

AccessibilityBus::AccessibilityBus()
{
    m_error = Start();
}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher ends its bus as it ends, and the registry follows the bus.
    if (m_launcher) {
        m_launcher->Signal(SIGTERM);
        m_launcher->Wait();
    }
}

std::string AccessibilityBus::Start()
{
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr)
        return "the accessibility bus needs a session bus: run the harness under dbus-run-session";
    std::string error;
    if (SessionHasBusName(error))
        return "the session bus has an accessibility bus already: run the harness under a session bus of its own";
    if (!error.empty())
        return "the session bus does not answer: " + error;
    m_launcher.emplace(std::vector<std::string>{kLauncher, "--launch-immediately"}, ChildEnvironment{},
                       ChildProcess::Output::Discard);
    if (!m_launcher->Started())
        return m_launcher->Error();
    // Asked before the launcher has taken its name, the session bus would start another.
    for (int waited = 0; !SessionHasBusName(error); waited += kNamePollMs) {
        if (!error.empty() || waited >= kBusStartMs)
            return "the accessibility bus launcher did not start" + (error.empty() ? "" : ": " + error);
        Sleep(kNamePollMs);
    }
    m_address = Trimmed(RunToEnd({"dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                  "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
                                 {}, kBusStartMs, error));
    if (m_address.empty())
        return "no accessibility bus: " + error;
    // Any call to the registry starts it, so that the first application does not wait for it.
    const std::string children =
        RunToEnd({"dbus-send", "--bus=" + m_address, "--print-reply=literal", "--dest=org.a11y.atspi.Registry",
                  "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties.Get",
                  "string:org.a11y.atspi.Accessible", "string:ChildCount"},
                 {}, kBusStartMs, error);
    if (children.empty())
        return "no accessibility registry: " + error;
    return {};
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
