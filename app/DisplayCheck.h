// Whether the display the Qt application is about to open answers: without one Qt aborts with
// advice about reinstalling, so the program says in one line what it tried instead, and a display
// that never answers is given up after a bound rather than waited on for ever.
#pragma once

#include <chrono>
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

// Connections to display servers, and the platform plugins there are to reach them with.
class DisplayProbe {
public:
    enum class XAnswer { Answers, Silent, NoSuchScreen };

    virtual ~DisplayProbe() = default;
    // An X display by its name (":0", "host:1.0"), and whether it has the screen the name asks for.
    virtual XAnswer XAnswers(const std::string& display) = 0;
    // A Wayland compositor by the path of its socket.
    virtual bool WaylandAnswers(const std::string& socketPath) = 0;
    // The keys of the platform plugins that Qt would find ("xcb", "wayland", "offscreen"…), for
    // the line and the environment given; empty when none can be found, as with a Qt whose plugins
    // are built in.
    virtual std::vector<std::string> PlatformPlugins(const CommandLine& line, const Environment& environment) = 0;
};

// Connects as the X and Wayland client libraries do, giving up on a display that has not answered
// within the patience. An X display that answered keeps the probe's connection until the probe
// goes: an X server whose last client leaves resets itself, and the application's own connection,
// opened next, would wait for that (tens of milliseconds on a server the game is alone on).
class SystemDisplayProbe final : public DisplayProbe {
public:
    explicit SystemDisplayProbe(std::chrono::milliseconds patience = std::chrono::seconds(2));
    SystemDisplayProbe(const SystemDisplayProbe&) = delete;
    SystemDisplayProbe& operator=(const SystemDisplayProbe&) = delete;
    ~SystemDisplayProbe() override;

    XAnswer XAnswers(const std::string& display) override;
    bool WaylandAnswers(const std::string& socketPath) override;
    std::vector<std::string> PlatformPlugins(const CommandLine& line, const Environment& environment) override;

private:
    std::chrono::milliseconds m_patience;
    std::vector<xcb_connection_t*> m_answered;
};

// What the check found: either the one line the program ends with ("X display \":99\" does not
// answer"), or the platforms for Qt to try, from the first one that can open: the ones found
// silent, missing or unknown before it are left out, so that Qt never waits on them in turn.
struct DisplayChoice {
    std::optional<std::string> failure;
    std::string platforms;  // as -platform takes them; empty leaves Qt its own choice
};

// Goes through PlatformOrder: a platform whose plugin Qt lacks, or whose display is silent or lacks
// the screen asked for, is passed over. A platform that needs no display this check knows
// (offscreen, minimal, eglfs and the like) is Qt's to report.
DisplayChoice ChooseDisplay(const CommandLine& line, const Environment& environment, DisplayProbe& probe);

}  // namespace app
