// Whether the display the Qt application is about to open answers: without one Qt aborts with
// advice about reinstalling, so the program says in one line which display it tried instead.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"

struct xcb_connection_t;

namespace app {

// The value of an environment variable, or nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment ProcessEnvironment();

// The platform plugins Qt tries, in the order it tries them, each as "name" or "name:arguments":
// -platform's list, else QT_QPA_PLATFORM's (entries separated by ';'), else Qt's own choice on
// Linux, Wayland where the session is one and then X.
std::vector<std::string> PlatformOrder(const CommandLine& line, const Environment& environment);

// Connections to display servers, each closed again at once.
class DisplayProbe {
public:
    virtual ~DisplayProbe() = default;
    // An X display by its name (":0", "host:1.0").
    virtual bool XAnswers(const std::string& display) = 0;
    // A Wayland compositor by the path of its socket.
    virtual bool WaylandAnswers(const std::string& socketPath) = 0;
};

// Connects as the X and Wayland client libraries do. An X display that answered keeps the probe's
// connection until the probe goes: an X server whose last client leaves resets itself, and the
// application's own connection, opened next, would wait for that (tens of milliseconds on a
// server the game is alone on).
class SystemDisplayProbe final : public DisplayProbe {
public:
    SystemDisplayProbe() = default;
    SystemDisplayProbe(const SystemDisplayProbe&) = delete;
    SystemDisplayProbe& operator=(const SystemDisplayProbe&) = delete;
    ~SystemDisplayProbe() override;

    bool XAnswers(const std::string& display) override;
    bool WaylandAnswers(const std::string& socketPath) override;

private:
    std::vector<xcb_connection_t*> m_answered;
};

// When no platform in PlatformOrder can open its display, what was tried, for the one line the
// program ends with ("X display \":99\" does not answer"). Nothing when a display answers, or
// when a platform comes first that needs no display this check knows (offscreen, minimal, eglfs
// and the like): those are Qt's to report.
std::optional<std::string> NoDisplay(const CommandLine& line, const Environment& environment, DisplayProbe& probe);

}  // namespace app
