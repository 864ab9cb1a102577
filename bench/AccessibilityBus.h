// The start-up benchmark's accessibility bus: the AT-SPI bus of the session bus that the harness
// runs in, with its registry, and a watch on it that sees each application register.
#pragma once

#include <string>

#include "ChildProcess.h"

// Starts the session's accessibility bus (its launcher, by D-Bus activation, as a desktop
// session does) and the registry on it, once; gives the bus's address, or empty with error set.
// Needs a session bus (DBUS_SESSION_BUS_ADDRESS), as dbus-run-session gives.
std::string StartAccessibilityBus(std::string& error);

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
