// The built program started as a hostile or broken desktop starts it, each case under a deadline:
// X and Wayland servers that never answer, a screen the server lacks, platforms Qt has no plugin
// for, Qt's Wayland plugin missing, standard descriptors closed, few open files, Qt options left
// without their value, scale factors that are no positive number, and the signals that ask a
// running game to end, its display answering or stopped.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "RunningProgram.h"
#include "TestServers.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNoDisplay = "zalvora: no display could be opened: ";

// How a run of the program went.
struct ProgramRun {
    bool exited = false;  // of itself, before it was asked to end
    int status = -1;      // its exit status, or 128 and the signal that ended it
    std::string errors;   // what it wrote on stderr
    double seconds = 0;   // until it ended of itself, or until it was asked to
    int statusAfterSignal = -1;
};

// Runs program; one still running after runFor is sent endWith and given 10 s to end.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& variables, std::chrono::milliseconds runFor, int endWith,
                      const StartConditions& conditions = {})
{
    RunningProgram running(program, arguments, variables, conditions);
    ProgramRun run;
    if (!running.Started()) {
        ADD_FAILURE() << program << " cannot be started";
        return run;
    }
    run.exited = running.WaitForEnd(runFor);
    run.status = running.Status();
    run.seconds = running.Seconds();
    if (!run.exited) {
        running.Signal(endWith);
        if (running.WaitForEnd(std::chrono::seconds(10)))
            run.statusAfterSignal = running.Status();
    }
    run.errors = running.Errors();
    return run;
}

// The keys of the platform plugins of this machine's Qt, lowered and sorted, read from their
// metadata as Qt reads it.
std::vector<std::string> PlatformPlugins()
{
    std::vector<std::string> keys;
    const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    for (const QString& file : folder.entryList(QDir::Files)) {
        const QJsonObject metaData = QPluginLoader(folder.filePath(file)).metaData();
        for (const QJsonValue key : metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
            keys.push_back(key.toString().toLower().toStdString());
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

bool HasPlugin(const std::string& key)
{
    const std::vector<std::string> plugins = PlatformPlugins();
    return std::find(plugins.begin(), plugins.end(), key) != plugins.end();
}

// The servers a case may use; each is made only for the cases that need it.
struct Servers {
    std::optional<TestXServer> x;
    std::optional<SilentXListener> silentX;
    std::optional<FullWaylandSocket> fullWayland;
    std::optional<TestCompositor> compositor;
};

// A copy of the program whose Qt finds only the X and offscreen platform plugins, through a
// qt.conf beside it: the game as it is where qt6-wayland is not installed.
class ProgramWithoutWayland {
public:
    ProgramWithoutWayland()
    {
        m_folder = MakeTemporaryFolder("zalvora-no-wayland");
        if (m_folder.empty())
            return;
        const fs::path platforms = m_folder / "plugins" / "platforms";
        fs::create_directories(platforms);
        const fs::path system = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms";
        for (const char* plugin : {"libqxcb.so", "libqoffscreen.so"})
            fs::create_symlink(system / plugin, platforms / plugin);
        std::ofstream(m_folder / "qt.conf") << "[Paths]\nPlugins=plugins\n";
        fs::copy_file(ZALVORA_PROGRAM, m_folder / "zalvora");
    }
    ~ProgramWithoutWayland()
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    std::string Program() const { return (m_folder / "zalvora").string(); }

private:
    fs::path m_folder;
};

enum class Needs { Nothing, XServer, SilentX, FullWayland, FullWaylandAndX, FullWaylandAndSilentX, Compositor, CompositorAndX };

struct StartCase {
    const char* name;
    Needs needs;
    bool withoutWaylandPlugin;
    // The arguments and variables, from the servers made.
    std::function<std::vector<std::string>(const Servers&)> arguments;
    std::function<std::map<std::string, std::string>(const Servers&)> variables;
    // The one line it ends with, status 1; empty for a game that starts and runs.
    std::function<std::string(const Servers&)> line;
    StartConditions conditions = {};
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<std::string> NoArguments(const Servers&)
{
    return {};
}

class HostileStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(HostileStartTest, EndsInOneLineOrRunsWithinTheDeadline)
{
    const StartCase& c = GetParam();
    Servers servers;
    switch (c.needs) {
    case Needs::Nothing: break;
    case Needs::CompositorAndX:
    case Needs::Compositor:
        if (!servers.compositor.emplace().Ready())
            GTEST_SKIP() << "no Wayland compositor (weston) on this machine";
        if (c.needs == Needs::Compositor)
            break;
        [[fallthrough]];
    case Needs::XServer: ASSERT_TRUE(servers.x.emplace().Ready()) << "Xvfb did not start"; break;
    case Needs::SilentX: ASSERT_TRUE(servers.silentX.emplace().Ready()) << "no loopback port for a listener"; break;
    case Needs::FullWaylandAndX:
        ASSERT_TRUE(servers.x.emplace().Ready()) << "Xvfb did not start";
        ASSERT_TRUE(servers.fullWayland.emplace().Ready()) << "the backlog could not be filled";
        break;
    case Needs::FullWaylandAndSilentX:
        ASSERT_TRUE(servers.silentX.emplace().Ready()) << "no loopback port for a listener";
        [[fallthrough]];
    case Needs::FullWayland: ASSERT_TRUE(servers.fullWayland.emplace().Ready()) << "the backlog could not be filled"; break;
    }
    std::optional<ProgramWithoutWayland> withoutWayland;
    if (c.withoutWaylandPlugin)
        withoutWayland.emplace();
    const std::string program = withoutWayland ? withoutWayland->Program() : std::string(ZALVORA_PROGRAM);
    const std::string line = c.line(servers);
    std::map<std::string, std::string> variables = c.variables(servers);
    // A game that starts gets the session bus a desktop gives it: without one, Qt 6.8's query of
    // the desktop's portal leaves its objects behind, which the sanitizers' runs count as leaks.
    std::optional<TestSessionBus> bus;
    if (line.empty()) {
        ASSERT_TRUE(bus.emplace().Ready()) << "dbus-daemon did not start";
        variables["DBUS_SESSION_BUS_ADDRESS"] = bus->Address();
    }
    const ProgramRun run = RunProgram(program, c.arguments(servers), variables, std::chrono::seconds(line.empty() ? 4 : 8),
                                      SIGTERM, c.conditions);
    if (line.empty()) {
        EXPECT_FALSE(run.exited) << "ended with " << run.status << ":\n" << run.errors;
        EXPECT_EQ(run.statusAfterSignal, 0) << "SIGTERM closes the game as its close box does:\n" << run.errors;
    } else {
        EXPECT_TRUE(run.exited) << "still running after " << run.seconds << " s";
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, std::string(kNoDisplay) + line + "\n");
        // Each display tried is given two seconds at most.
        EXPECT_LT(run.seconds, 6.0);
    }
}

std::map<std::string, std::string> Display(const Servers& servers)
{
    return {{"DISPLAY", servers.x->Display()}};
}

// Qt's Wayland plugin leaves its client library's objects, and those of the plugins it unloads,
// to the end of the process: under the sanitizers such a run looks for no leaks of its own.
std::map<std::string, std::string> OnCompositor(const Servers& servers)
{
    return {{"WAYLAND_DISPLAY", TestCompositor::kSocket},
            {"XDG_RUNTIME_DIR", servers.compositor->RuntimeFolder()},
            {"ASAN_OPTIONS", "detect_leaks=0:halt_on_error=1"}};
}

std::string Plugins()
{
    std::string joined;
    for (const std::string& plugin : PlatformPlugins())
        joined += (joined.empty() ? "" : ", ") + plugin;
    return joined;
}

std::string UnknownPlatform(const Servers&)
{
    return "Qt has no platform plugin \"nonsense\"; Qt's platform plugins are " + Plugins();
}

std::string Runs(const Servers&)
{
    return {};
}

INSTANTIATE_TEST_SUITE_P(
    Displays, HostileStartTest,
    ::testing::Values(
        StartCase{"SilentXListener", Needs::SilentX, false,
                  [](const Servers& s) { return std::vector<std::string>{"-display", s.silentX->Display()}; },
                  [](const Servers&) { return std::map<std::string, std::string>{}; },
                  [](const Servers& s) { return "X display \"" + s.silentX->Display() + "\" does not answer"; }},
        StartCase{"FullWaylandBacklog", Needs::FullWayland, false, NoArguments,
                  [](const Servers& s) { return std::map<std::string, std::string>{{"WAYLAND_DISPLAY", s.fullWayland->Path()}}; },
                  [](const Servers& s) {
                      const std::string wayland = HasPlugin("wayland")
                          ? "Wayland display \"" + s.fullWayland->Path() + "\" does not answer"
                          : "Qt's Wayland plugin \"wayland\" is missing (it comes with the package qt6-wayland)";
                      return wayland + "; no X display is given (DISPLAY is not set)";
                  }},
        // Passed over, the full compositor leaves the game to X, which Qt is told to start on.
        StartCase{"FullWaylandBacklogBesideX", Needs::FullWaylandAndX, false, NoArguments,
                  [](const Servers& s) {
                      return std::map<std::string, std::string>{{"WAYLAND_DISPLAY", s.fullWayland->Path()},
                                                                {"DISPLAY", s.x->Display()}};
                  },
                  Runs},
        // The start on X after the silent compositor fails in its turn: the line names both.
        StartCase{"FullWaylandBacklogBesideASilentX", Needs::FullWaylandAndSilentX, false, NoArguments,
                  [](const Servers& s) {
                      return std::map<std::string, std::string>{{"WAYLAND_DISPLAY", s.fullWayland->Path()},
                                                                {"DISPLAY", s.silentX->Display()}};
                  },
                  [](const Servers& s) {
                      const std::string wayland = HasPlugin("wayland")
                          ? "Wayland display \"" + s.fullWayland->Path() + "\" does not answer"
                          : "Qt's Wayland plugin \"wayland\" is missing (it comes with the package qt6-wayland)";
                      return wayland + "; X display \"" + s.silentX->Display() + "\" does not answer";
                  }},
        StartCase{"MissingScreen", Needs::XServer, false, NoArguments,
                  [](const Servers& s) { return std::map<std::string, std::string>{{"DISPLAY", s.x->Display() + ".5"}}; },
                  [](const Servers& s) { return "X display \"" + s.x->Display() + ".5\" has no such screen"; }},
        StartCase{"MissingScreenOfTheArgument", Needs::XServer, false,
                  [](const Servers& s) { return std::vector<std::string>{"-display", s.x->Display() + ".1"}; }, Display,
                  [](const Servers& s) { return "X display \"" + s.x->Display() + ".1\" has no such screen"; }},
        StartCase{"UnknownPlatformArgument", Needs::Nothing, false,
                  [](const Servers&) { return std::vector<std::string>{"-platform", "nonsense"}; },
                  [](const Servers&) { return std::map<std::string, std::string>{}; }, UnknownPlatform},
        StartCase{"UnknownPlatformInTheEnvironment", Needs::Nothing, false, NoArguments,
                  [](const Servers&) { return std::map<std::string, std::string>{{"QT_QPA_PLATFORM", "nonsense"}}; },
                  UnknownPlatform},
        StartCase{"WaylandWithItsPlugin", Needs::Compositor, false, NoArguments, OnCompositor, Runs},
        StartCase{"WaylandWithoutItsPlugin", Needs::Compositor, true, NoArguments, OnCompositor,
                  [](const Servers&) {
                      return std::string("Qt's Wayland plugin \"wayland\" is missing (it comes with the package "
                                         "qt6-wayland); no X display is given (DISPLAY is not set)");
                  }},
        StartCase{"WaylandWithoutItsPluginFallsBackToX", Needs::CompositorAndX, true, NoArguments,
                  [](const Servers& s) {
                      std::map<std::string, std::string> variables = OnCompositor(s);
                      variables["DISPLAY"] = s.x->Display();
                      return variables;
                  },
                  Runs},
        // Closed, descriptor 2 would take the display's connection, and Qt's first warning with it.
        StartCase{"StandardDescriptorsClosed", Needs::XServer, false, NoArguments, Display, Runs, {{0, 1, 2}, {}}},
        StartCase{"OutputAndErrorsClosed", Needs::XServer, false, NoArguments, Display, Runs, {{1, 2}, {}}},
        StartCase{"ErrorsClosed", Needs::XServer, false, NoArguments, Display, Runs, {{2}, {}}},
        // Ten files would leave the window black and deaf; the soft limit is raised to the hard.
        StartCase{"FewOpenFilesBelowAHigherHardLimit", Needs::XServer, false, NoArguments, Display, Runs, {{}, "10:4096"}}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// Closed, descriptor 2 took the display's connection in some starts only (4 of 10 hung before the
// window showed, Qt's first warning written into the connection): in each start the three are
// /dev/null while the game runs, whatever else it opened first, and SIGTERM closes it.
TEST(ClosedDescriptorsTest, AreNullWhileTheGameRuns)
{
    TestXServer server;
    ASSERT_TRUE(server.Ready()) << "Xvfb did not start";
    TestSessionBus bus;
    ASSERT_TRUE(bus.Ready()) << "dbus-daemon did not start";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        RunningProgram game(ZALVORA_PROGRAM, {}, {{"DISPLAY", server.Display()}, {"DBUS_SESSION_BUS_ADDRESS", bus.Address()}},
                            {{0, 1, 2}, {}});
        ASSERT_TRUE(game.Started());
        ASSERT_FALSE(game.WaitForEnd(std::chrono::seconds(2))) << "ended with " << game.Status();
        for (int descriptor = 0; descriptor <= 2; ++descriptor) {
            std::error_code error;
            const fs::path opened =
                fs::read_symlink("/proc/" + std::to_string(game.Pid()) + "/fd/" + std::to_string(descriptor), error);
            EXPECT_EQ(opened, fs::path("/dev/null")) << descriptor;
        }
        game.Signal(SIGTERM);
        EXPECT_TRUE(game.WaitForEnd(std::chrono::seconds(3)));
        EXPECT_EQ(game.Status(), 0);
    }
}

// What the game refuses before Qt starts, each in one line and status 1, at once.
struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> variables;
    std::string openFiles;  // prlimit's soft:hard
    std::string line;       // after "zalvora: "
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedStartTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedStartTest, EndsInOneLineAtOnce)
{
    const RefusedCase& c = GetParam();
    // A display that works: only what is refused can stop the start.
    TestXServer server;
    ASSERT_TRUE(server.Ready()) << "Xvfb did not start";
    std::map<std::string, std::string> variables = c.variables;
    variables["DISPLAY"] = server.Display();
    const ProgramRun run = RunProgram(ZALVORA_PROGRAM, c.arguments, variables, std::chrono::seconds(8), SIGKILL,
                                      {{}, c.openFiles});
    EXPECT_TRUE(run.exited) << "still running after " << run.seconds << " s";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "zalvora: " + c.line + "\n");
    EXPECT_LT(run.seconds, 3.0);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedStartTest,
    ::testing::Values(
        // Qt would take the game's own arguments, or nothing, for the missing value.
        RefusedCase{"PlatformWithoutItsValue", {"-platform"}, {}, {}, "the option -platform needs a value"},
        RefusedCase{"TwoDashPlatformWithoutItsValue", {"--platform"}, {}, {}, "the option --platform needs a value"},
        RefusedCase{"SecondPlatformWithoutItsValue", {"-platform", "xcb", "-platform"}, {}, {},
                    "the option -platform needs a value"},
        RefusedCase{"DisplayWithoutItsValue", {"-style", "windows", "-display"}, {}, {}, "the option -display needs a value"},
        RefusedCase{"StyleSheetWithoutItsValue", {"--stylesheet"}, {}, {}, "the option --stylesheet needs a value"},
        // At a scale of nothing Qt never makes the window, and runs on without one.
        RefusedCase{"ScaleFactorZero", {}, {{"QT_SCALE_FACTOR", "0"}}, {}, "QT_SCALE_FACTOR is not a positive number: \"0\""},
        RefusedCase{"ScaleFactorNegative", {}, {{"QT_SCALE_FACTOR", "-1"}}, {},
                    "QT_SCALE_FACTOR is not a positive number: \"-1\""},
        RefusedCase{"ScaleFactorNotANumber", {}, {{"QT_SCALE_FACTOR", "abc"}}, {},
                    "QT_SCALE_FACTOR is not a positive number: \"abc\""},
        RefusedCase{"ScaleFactorNotFinite", {}, {{"QT_SCALE_FACTOR", "inf"}}, {},
                    "QT_SCALE_FACTOR is not a positive number: \"inf\""},
        RefusedCase{"ScreenScaleFactorZero", {}, {{"QT_SCREEN_SCALE_FACTORS", "1;VGA-1=0"}}, {},
                    "QT_SCREEN_SCALE_FACTORS is not a positive number: \"1;VGA-1=0\""},
        // Ten files left the window black, deaf to the desktop and to SIGTERM.
        RefusedCase{"TenOpenFiles", {}, {}, "10:10", "too few open files are allowed (10, the game needs 64)"},
        RefusedCase{"EightOpenFiles", {}, {}, "8:8", "too few open files are allowed (8, the game needs 64)"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// A game whose display has stopped answering cannot run its event loop to close; asked to end, it
// ends all the same, within the bound.
class EndSignalDeadlineTest : public ::testing::TestWithParam<int> {};

TEST_P(EndSignalDeadlineTest, EndsTheGameWhoseDisplayIsStopped)
{
    TestXServer server;
    ASSERT_TRUE(server.Ready()) << "Xvfb did not start";
    RunningProgram game(ZALVORA_PROGRAM, {}, {{"DISPLAY", server.Display()}});
    ASSERT_TRUE(game.Started());
    ASSERT_FALSE(game.WaitForEnd(std::chrono::seconds(2))) << game.Errors();
    server.Pause(true);
    const auto asked = std::chrono::steady_clock::now();
    game.Signal(GetParam());
    const bool ended = game.WaitForEnd(std::chrono::seconds(6));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    server.Pause(false);
    EXPECT_TRUE(ended);
    EXPECT_LT(seconds, 3.0);
    // Closed by its loop (0), or by the signal itself once the bound had passed.
    EXPECT_TRUE(game.Status() == 0 || game.Status() == 128 + GetParam()) << game.Status();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalDeadlineTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// Asked to end by any of the three signals, a running game closes as from its close box: status 0.
class EndSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(EndSignalTest, ClosesTheGame)
{
    const ProgramRun run = RunProgram(ZALVORA_PROGRAM, {}, {{"QT_QPA_PLATFORM", "offscreen"}}, std::chrono::seconds(2), GetParam());
    EXPECT_FALSE(run.exited) << run.errors;
    EXPECT_EQ(run.statusAfterSignal, 0) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
