// The start-up benchmark's accessibility bus: the AT-SPI bus launcher on the session bus that the
// harness runs in, with its bus and registry, and a watch on the bus that sees each application
// register.
#pragma once

#include <optional>
#include <string>

#include "ChildProcess.h"

// The launcher, started at construction as a desktop session starts it, and with it the
// accessibility bus and its registry; ended, and they with it, at destruction. Needs a session
// bus without one (DBUS_SESSION_BUS_ADDRESS), as dbus-run-session gives.
class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Empty once the bus and its registry answer, else why they do not.
    const std::string& Error() const { return m_error; }
    const std::string& Address() const { return m_address; }

private:
    std::string Start();

    std::optional<ChildProcess> m_launcher;
    std::string m_address;
    std::string m_error;
};

// A monitor of the accessibility bus that sees the call by which an application's accessibility
// bridge registers it with the registry (Embed on the registry's root). It runs from its
// construction to its destruction.
class RegistrationWatch {
public:
    explicit RegistrationWatch(const std::string& address);

    // Empty once the monitor watches, else why it does not.
    const std::string& Error() const { return m_error; }

    // Whether an application has registered since the last call, waiting up to timeoutMs.
    bool Registered(int timeoutMs);

private:
    ChildProcess m_monitor;
    std::string m_pending;  // what the monitor wrote that no call has looked at yet
    std::string m_error;
};
