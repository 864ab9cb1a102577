// The display check: the platforms Qt tries in its order, which displays they need, the line that
// says what was tried, and the probe of a Wayland socket.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TestServers.h"
#include "app/DisplayCheck.h"

extern char** environ;

namespace {

using Variables = std::map<std::string, std::string>;

app::Environment EnvironmentOf(Variables variables)
{
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end())
            return std::nullopt;
        return found->second;
    };
}

app::CommandLine WithPlatform(std::string platform, std::string display = {})
{
    app::CommandLine line;
    line.platform = std::move(platform);
    line.display = std::move(display);
    return line;
}

struct OrderCase {
    const char* name;
    app::CommandLine line;
    Variables environment;
    std::vector<std::string> order;
};

void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlatformOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PlatformOrderTest, IsQtsOrder)
{
    EXPECT_EQ(app::PlatformOrder(GetParam().line, EnvironmentOf(GetParam().environment)), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformOrderTest,
    ::testing::Values(
        OrderCase{"NothingSaidIsX", {}, {}, {"xcb"}},
        OrderCase{"DisplayAloneIsX", {}, {{"DISPLAY", ":0"}}, {"xcb"}},
        OrderCase{"WaylandDisplayPutsWaylandFirst", {}, {{"WAYLAND_DISPLAY", "wayland-1"}}, {"wayland", "xcb"}},
        OrderCase{"AnEmptyWaylandDisplayStillCounts", {}, {{"WAYLAND_DISPLAY", ""}}, {"wayland", "xcb"}},
        OrderCase{"WaylandSession", {}, {{"XDG_SESSION_TYPE", "wayland"}}, {"wayland", "xcb"}},
        OrderCase{"X11Session", {}, {{"XDG_SESSION_TYPE", "x11"}}, {"xcb"}},
        OrderCase{"EnvironmentChooses", {}, {{"QT_QPA_PLATFORM", "offscreen"}, {"WAYLAND_DISPLAY", "w"}}, {"offscreen"}},
        OrderCase{"EmptyEnvironmentIsNotAChoice", {}, {{"QT_QPA_PLATFORM", ""}}, {"xcb"}},
        OrderCase{"ListWithArguments", {}, {{"QT_QPA_PLATFORM", "wayland-egl;xcb:nograb;;"}}, {"wayland-egl", "xcb:nograb"}},
        OrderCase{"ArgumentOverridesEnvironment", WithPlatform("minimal"), {{"QT_QPA_PLATFORM", "xcb"}}, {"minimal"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Answers for the displays it is told of, has the plugins it is given, and remembers every display
// it was asked about.
class FakeProbe final : public app::DisplayProbe {
public:
    explicit FakeProbe(std::set<std::string> answering = {}, std::vector<std::string> plugins = kAllPlugins)
        : m_answering(std::move(answering))
        , m_plugins(std::move(plugins))
    {
    }
    XAnswer XAnswers(const std::string& display) override
    {
        if (Ask("x " + display))
            return XAnswer::Answers;
        return m_answering.contains("no screen " + display) ? XAnswer::NoSuchScreen : XAnswer::Silent;
    }
    bool WaylandAnswers(const std::string& socketPath) override { return Ask("wayland " + socketPath); }
    std::vector<std::string> PlatformPlugins(const app::CommandLine&, const app::Environment&) override { return m_plugins; }

    inline static const std::vector<std::string> kAllPlugins = {"xcb", "wayland", "wayland-egl", "offscreen", "minimal", "eglfs"};
    std::vector<std::string> asked;

private:
    bool Ask(const std::string& what)
    {
        asked.push_back(what);
        return m_answering.contains(what);
    }
    std::set<std::string> m_answering;
    std::vector<std::string> m_plugins;
};

struct ChoiceCase {
    const char* name;
    app::CommandLine line;
    Variables environment;
    std::set<std::string> answering;
    std::optional<std::string> failure;
    std::string platforms;  // for Qt, when nothing failed
    std::vector<std::string> asked;
    std::vector<std::string> plugins = FakeProbe::kAllPlugins;
};

void PrintTo(const ChoiceCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChooseDisplayTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseDisplayTest, SaysWhatWasTriedOrWhereQtIsToStart)
{
    const ChoiceCase& c = GetParam();
    FakeProbe probe(c.answering, c.plugins);
    const app::DisplayChoice choice = app::ChooseDisplay(c.line, EnvironmentOf(c.environment), probe);
    EXPECT_EQ(choice.failure, c.failure);
    EXPECT_EQ(choice.platforms, c.platforms);
    EXPECT_EQ(probe.asked, c.asked);
}

const std::vector<std::string> kWithoutWayland = {"xcb", "offscreen", "minimal"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseDisplayTest,
    ::testing::Values(
        ChoiceCase{"NoDisplaySet", {}, {}, {}, "no X display is given (DISPLAY is not set)", "", {}},
        ChoiceCase{"EmptyDisplayIsNotSet", {}, {{"DISPLAY", ""}}, {}, "no X display is given (DISPLAY is not set)", "", {}},
        ChoiceCase{"SilentX", {}, {{"DISPLAY", ":99"}}, {}, "X display \":99\" does not answer", "", {"x :99"}},
        ChoiceCase{"AnsweringX", {}, {{"DISPLAY", ":0"}}, {"x :0"}, std::nullopt, "xcb", {"x :0"}},
        ChoiceCase{"MissingScreen", {}, {{"DISPLAY", ":0.5"}}, {"no screen :0.5"}, "X display \":0.5\" has no such screen",
                   "", {"x :0.5"}},
        ChoiceCase{"DisplayArgumentOverridesDisplay", WithPlatform("", ":5"), {{"DISPLAY", ":0"}}, {"x :0"},
                   "X display \":5\" does not answer", "", {"x :5"}},
        ChoiceCase{"XWithArguments", WithPlatform("xcb:nograb"), {{"DISPLAY", ":3"}}, {"x :3"}, std::nullopt, "xcb:nograb",
                   {"x :3"}},
        ChoiceCase{"WaylandInTheRuntimeFolder", WithPlatform("wayland"), {{"XDG_RUNTIME_DIR", "/run/user/7"}}, {},
                   "Wayland display \"/run/user/7/wayland-0\" does not answer", "", {"wayland /run/user/7/wayland-0"}},
        ChoiceCase{"WaylandByPath", WithPlatform("wayland"), {{"WAYLAND_DISPLAY", "/tmp/w"}}, {"wayland /tmp/w"},
                   std::nullopt, "wayland", {"wayland /tmp/w"}},
        ChoiceCase{"WaylandWithoutRuntimeFolder", WithPlatform("wayland"), {{"WAYLAND_DISPLAY", "wayland-1"}}, {},
                   "Wayland display \"wayland-1\" cannot be found (XDG_RUNTIME_DIR is not set)", "", {}},
        ChoiceCase{"WaylandHandedASocket", WithPlatform("wayland"), {{"WAYLAND_SOCKET", "3"}}, {}, std::nullopt, "wayland", {}},
        ChoiceCase{"BothSilentAreBothNamed", {}, {{"WAYLAND_DISPLAY", "/tmp/w"}, {"DISPLAY", ":1"}}, {},
                   "Wayland display \"/tmp/w\" does not answer; X display \":1\" does not answer", "",
                   {"wayland /tmp/w", "x :1"}},
        // Qt is sent past the silent compositor, which it would otherwise wait on itself.
        ChoiceCase{"XAfterSilentWayland", {}, {{"WAYLAND_DISPLAY", "/tmp/w"}, {"DISPLAY", ":1"}}, {"x :1"},
                   std::nullopt, "xcb", {"wayland /tmp/w", "x :1"}},
        ChoiceCase{"WaylandAnswersFirst", {}, {{"WAYLAND_DISPLAY", "/tmp/w"}, {"DISPLAY", ":1"}}, {"wayland /tmp/w"},
                   std::nullopt, "wayland;xcb", {"wayland /tmp/w"}},
        ChoiceCase{"OffscreenNeedsNone", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, std::nullopt, "offscreen", {}},
        ChoiceCase{"FallbackAfterSilentX", {}, {{"QT_QPA_PLATFORM", "xcb;minimal"}, {"DISPLAY", ":1"}}, {},
                   std::nullopt, "minimal", {"x :1"}},
        ChoiceCase{"OtherPlatformIsQts", WithPlatform("eglfs;xcb"), {}, {}, std::nullopt, "eglfs;xcb", {}},
        ChoiceCase{"UnknownPlatformNamesThoseThereAre", WithPlatform("nonsense"), {{"DISPLAY", ":1"}}, {"x :1"},
                   "Qt has no platform plugin \"nonsense\"; Qt's platform plugins are eglfs, minimal, offscreen, wayland, "
                   "wayland-egl, xcb",
                   "", {}},
        ChoiceCase{"UnknownPlatformFromTheEnvironment", {}, {{"QT_QPA_PLATFORM", "NonSense"}}, {},
                   "Qt has no platform plugin \"nonsense\"; Qt's platform plugins are eglfs, minimal, offscreen, wayland, "
                   "wayland-egl, xcb",
                   "", {}},
        ChoiceCase{"UnknownPlatformIsPassedOver", WithPlatform("nonsense;xcb"), {{"DISPLAY", ":1"}}, {"x :1"},
                   std::nullopt, "xcb", {"x :1"}},
        ChoiceCase{"NoPluginsKnownLeavesQtToSay", WithPlatform("nonsense"), {}, {}, std::nullopt, "nonsense", {}, {}},
        ChoiceCase{"WithoutTheWaylandPluginXIsUsed", {}, {{"WAYLAND_DISPLAY", "/tmp/w"}, {"DISPLAY", ":1"}},
                   {"wayland /tmp/w", "x :1"}, std::nullopt, "xcb", {"x :1"}, kWithoutWayland},
        ChoiceCase{"WithoutTheWaylandPluginOrXTheLineNamesThePackage", {}, {{"WAYLAND_DISPLAY", "/tmp/w"}},
                   {"wayland /tmp/w"},
                   "Qt's Wayland plugin \"wayland\" is missing (it comes with the package qt6-wayland); "
                   "no X display is given (DISPLAY is not set)",
                   "", {}, kWithoutWayland}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// A socket file in a folder of its own, listened on or not.
class WaylandSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/zalvora-display-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        m_path = m_folder + "/wayland-test";
    }
    void TearDown() override
    {
        if (m_socket >= 0)
            close(m_socket);
        std::filesystem::remove_all(m_folder);
    }
    // Binds the socket file; listens on it when asked to.
    void Bind(bool listening)
    {
        m_socket = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(m_socket, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.c_str(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        if (listening) {
            ASSERT_EQ(listen(m_socket, 1), 0);
        }
    }

    std::string m_folder;
    std::string m_path;
    int m_socket = -1;
};

TEST_F(WaylandSocketTest, AListeningSocketAnswers)
{
    Bind(true);
    EXPECT_TRUE(app::SystemDisplayProbe().WaylandAnswers(m_path));
}

TEST_F(WaylandSocketTest, ASocketNobodyListensOnDoesNot)
{
    Bind(false);
    EXPECT_FALSE(app::SystemDisplayProbe().WaylandAnswers(m_path));
}

TEST_F(WaylandSocketTest, NoSocketDoesNot)
{
    EXPECT_FALSE(app::SystemDisplayProbe().WaylandAnswers(m_path));
    EXPECT_FALSE(app::SystemDisplayProbe().WaylandAnswers(m_folder + "/" + std::string(200, 'w')));
}

// An X server of the test's own, that no other client uses.
class XServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Ready()) << "Xvfb cannot be started";
        m_display = m_server.Display();
    }

    // Comes as a client, leaves a name in the server's atom table, and goes.
    void LeaveAMark() const
    {
        xcb_connection_t* connection = xcb_connect(m_display.c_str(), nullptr);
        ASSERT_EQ(xcb_connection_has_error(connection), 0);
        free(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, kMark.size(), kMark.data()), nullptr));
        xcb_disconnect(connection);
    }

    // Whether the server still has the name: a server that reset itself has forgotten it.
    bool MarkIsThere() const
    {
        xcb_connection_t* connection = xcb_connect(m_display.c_str(), nullptr);
        EXPECT_EQ(xcb_connection_has_error(connection), 0);
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, kMark.size(), kMark.data()), nullptr);
        const bool there = reply != nullptr && reply->atom != XCB_ATOM_NONE;
        free(reply);
        xcb_disconnect(connection);
        return there;
    }

    static constexpr std::string_view kMark = "ZALVORA_PROBE_MARK";
    TestXServer m_server;
    std::string m_display;
};

TEST_F(XServerTest, AnAnsweringServerIsNotLeftToResetBeforeTheApplicationConnects)
{
    app::SystemDisplayProbe probe;
    ASSERT_EQ(probe.XAnswers(m_display), app::DisplayProbe::XAnswer::Answers);
    // The application's own connection comes and goes while the probe holds its own; the server
    // notices a client leaving on a later turn, so the check waits a little for it.
    LeaveAMark();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(MarkIsThere());
}

TEST_F(XServerTest, ADisplayNobodyServesDoesNotAnswer)
{
    app::SystemDisplayProbe probe;
    EXPECT_EQ(probe.XAnswers(m_display), app::DisplayProbe::XAnswer::Answers);
    m_server.Stop();
    EXPECT_EQ(probe.XAnswers(m_display), app::DisplayProbe::XAnswer::Silent);
}

// A listener that takes the connection and never answers is given up after the patience.
TEST(HostileDisplayTest, SilentXListenerIsGivenUpAfterThePatience)
{
    SilentXListener listener;
    ASSERT_TRUE(listener.Ready());
    app::SystemDisplayProbe probe(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(probe.XAnswers(listener.Display()), app::DisplayProbe::XAnswer::Silent);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST(HostileDisplayTest, FullWaylandBacklogIsGivenUpAfterThePatience)
{
    FullWaylandSocket compositor;
    ASSERT_TRUE(compositor.Ready());
    app::SystemDisplayProbe probe(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(probe.WaylandAnswers(compositor.Path()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(XServerTest, AScreenTheServerLacksIsSaidSo)
{
    app::SystemDisplayProbe probe;
    EXPECT_EQ(probe.XAnswers(m_display + ".0"), app::DisplayProbe::XAnswer::Answers);
    EXPECT_EQ(probe.XAnswers(m_display + ".5"), app::DisplayProbe::XAnswer::NoSuchScreen);
}

// The platform plugins are read from their metadata, in the folders Qt looks in.
TEST(PlatformPluginsTest, AreReadWhereQtLooksForThem)
{
    app::SystemDisplayProbe probe;
    const std::vector<std::string> system = probe.PlatformPlugins({}, EnvironmentOf({}));
    EXPECT_NE(std::find(system.begin(), system.end(), "xcb"), system.end());
    EXPECT_NE(std::find(system.begin(), system.end(), "offscreen"), system.end());
    EXPECT_EQ(std::find(system.begin(), system.end(), "nonsense"), system.end());

    // A folder of the line's or the environment's own adds its plugins; a file that is no plugin
    // adds nothing.
    const std::string folder = MakeTemporaryFolder("zalvora-plugins");
    ASSERT_FALSE(folder.empty());
    const std::filesystem::path extra = std::filesystem::path(folder) / "platforms";
    std::filesystem::create_directories(extra);
    { std::ofstream(extra / "libqnonsense.so") << "not a plugin"; }
    app::CommandLine line;
    line.platformPluginPath = extra.string();
    EXPECT_EQ(probe.PlatformPlugins(line, EnvironmentOf({})).size(), system.size());
    EXPECT_EQ(probe.PlatformPlugins({}, EnvironmentOf({{"QT_PLUGIN_PATH", folder}})).size(), system.size());
    std::filesystem::remove_all(folder);
}

}  // namespace
