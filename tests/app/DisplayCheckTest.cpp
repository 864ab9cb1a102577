// The display check: the platforms Qt tries in its order, which displays they need, the line that
// says what was tried, and the probe of a Wayland socket.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/DisplayCheck.h"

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

// Answers for the displays it is told of, and remembers every one it was asked about.
class FakeProbe final : public app::DisplayProbe {
public:
    explicit FakeProbe(std::set<std::string> answering = {})
        : m_answering(std::move(answering))
    {
    }
    bool XAnswers(const std::string& display) override { return Ask("x " + display); }
    bool WaylandAnswers(const std::string& socketPath) override { return Ask("wayland " + socketPath); }

    std::vector<std::string> asked;

private:
    bool Ask(const std::string& what)
    {
        asked.push_back(what);
        return m_answering.contains(what);
    }
    std::set<std::string> m_answering;
};

struct NoDisplayCase {
    const char* name;
    app::CommandLine line;
    Variables environment;
    std::set<std::string> answering;
    std::optional<std::string> tried;
    std::vector<std::string> asked;
};

void PrintTo(const NoDisplayCase& c, std::ostream* out)
{
    *out << c.name;
}

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, SaysWhatWasTriedWhenNothingAnswers)
{
    const NoDisplayCase& c = GetParam();
    FakeProbe probe(c.answering);
    EXPECT_EQ(app::NoDisplay(c.line, EnvironmentOf(c.environment), probe), c.tried);
    EXPECT_EQ(probe.asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoDisplayTest,
    ::testing::Values(
        NoDisplayCase{"NoDisplaySet", {}, {}, {}, "no X display is given (DISPLAY is not set)", {}},
        NoDisplayCase{"EmptyDisplayIsNotSet", {}, {{"DISPLAY", ""}}, {}, "no X display is given (DISPLAY is not set)", {}},
        NoDisplayCase{"SilentX", {}, {{"DISPLAY", ":99"}}, {}, "X display \":99\" does not answer", {"x :99"}},
        NoDisplayCase{"AnsweringX", {}, {{"DISPLAY", ":0"}}, {"x :0"}, std::nullopt, {"x :0"}},
        NoDisplayCase{"DisplayArgumentOverridesDisplay", WithPlatform("", ":5"), {{"DISPLAY", ":0"}}, {"x :0"},
                      "X display \":5\" does not answer", {"x :5"}},
        NoDisplayCase{"XWithArguments", WithPlatform("xcb:nograb"), {{"DISPLAY", ":3"}}, {}, "X display \":3\" does not answer",
                      {"x :3"}},
        NoDisplayCase{"WaylandInTheRuntimeFolder", WithPlatform("wayland"), {{"XDG_RUNTIME_DIR", "/run/user/7"}}, {},
                      "Wayland display \"/run/user/7/wayland-0\" does not answer", {"wayland /run/user/7/wayland-0"}},
        NoDisplayCase{"WaylandByPath", WithPlatform("wayland"), {{"WAYLAND_DISPLAY", "/tmp/w"}}, {"wayland /tmp/w"},
                      std::nullopt, {"wayland /tmp/w"}},
        NoDisplayCase{"WaylandWithoutRuntimeFolder", WithPlatform("wayland"), {{"WAYLAND_DISPLAY", "wayland-1"}}, {},
                      "Wayland display \"wayland-1\" cannot be found (XDG_RUNTIME_DIR is not set)", {}},
        NoDisplayCase{"WaylandHandedASocket", WithPlatform("wayland"), {{"WAYLAND_SOCKET", "3"}}, {}, std::nullopt, {}},
        NoDisplayCase{"BothSilentAreBothNamed", {}, {{"WAYLAND_DISPLAY", "/tmp/w"}, {"DISPLAY", ":1"}}, {},
                      "Wayland display \"/tmp/w\" does not answer; X display \":1\" does not answer",
                      {"wayland /tmp/w", "x :1"}},
        NoDisplayCase{"XAfterSilentWayland", {}, {{"WAYLAND_DISPLAY", "/tmp/w"}, {"DISPLAY", ":1"}}, {"x :1"},
                      std::nullopt, {"wayland /tmp/w", "x :1"}},
        NoDisplayCase{"WaylandAnswersFirst", {}, {{"WAYLAND_DISPLAY", "/tmp/w"}, {"DISPLAY", ":1"}}, {"wayland /tmp/w"},
                      std::nullopt, {"wayland /tmp/w"}},
        NoDisplayCase{"OffscreenNeedsNone", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, std::nullopt, {}},
        NoDisplayCase{"FallbackAfterSilentX", {}, {{"QT_QPA_PLATFORM", "xcb;minimal"}, {"DISPLAY", ":1"}}, {},
                      std::nullopt, {"x :1"}},
        NoDisplayCase{"UnknownPlatformIsQts", WithPlatform("eglfs;xcb"), {}, {}, std::nullopt, {}}),
    [](const ::testing::TestParamInfo<NoDisplayCase>& info) { return std::string(info.param.name); });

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

}  // namespace
