// The game's window ended from outside, on Xvfb under openbox: destroyed by another client, with
// a box open over it or not, or asked to close by a script whose request carries no timestamp.
// Each ends the game as its close box does, within a deadline.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "RunningProgram.h"
#include "TestServers.h"
#include "TestXClient.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "Компьютерная Зальвора";

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    const auto until = Clock::now() + patience;
    while (!condition()) {
        if (Clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The player's keys through XTEST, on the focused window.
bool PressKeys(const std::string& display, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "xdotool");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = {"DISPLAY=" + display};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!std::string_view(*variable).starts_with("DISPLAY="))
            variables.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), envp.data()) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

enum class Way { Destroy, DeleteWindow, NetCloseWindow };

struct WindowEndCase {
    const char* name;
    Way way;
    bool aboutOpen;  // the About box open over the window
    int tries;       // games started one after the other, each ended the same way
};

void PrintTo(const WindowEndCase& c, std::ostream* out)
{
    *out << c.name;
}

class WindowEndTest : public ::testing::TestWithParam<WindowEndCase> {};

TEST_P(WindowEndTest, EndsTheGameAsItsCloseBoxDoes)
{
    const WindowEndCase& c = GetParam();
    TestXServer server;
    ASSERT_TRUE(server.Ready()) << "Xvfb did not start";
    const TestWindowManager manager(server.Display());
    TestXClient client(server.Display());
    ASSERT_TRUE(manager.Started() && client.Connected());
    ASSERT_TRUE(WaitFor([&] { return client.ManagerRunning(); }, std::chrono::seconds(10))) << "openbox did not start";
    const TestSessionBus bus;
    ASSERT_TRUE(bus.Ready()) << "dbus-daemon did not start";
    for (int i = 0; i < c.tries; ++i) {
        SCOPED_TRACE(i);
        RunningProgram game(ZALVORA_PROGRAM, {},
                            {{"DISPLAY", server.Display()}, {"DBUS_SESSION_BUS_ADDRESS", bus.Address()}});
        ASSERT_TRUE(game.Started());
        std::vector<std::uint32_t> windows;
        ASSERT_TRUE(WaitFor([&] { return !(windows = client.ClientsNamed(kTitle)).empty(); }, std::chrono::seconds(10)))
            << "the window did not open: " << game.Errors();
        if (c.aboutOpen) {
            // The system menu from the keyboard, and its last entry. The context-menu key, whose
            // keysym every keymap holds on one level: xdotool may press a function key that a
            // keymap holds on several (xkb-data 2.48) with another level's modifiers.
            ASSERT_TRUE(PressKeys(server.Display(), {"key", "Menu", "sleep", "0.5", "key", "Up", "Return"}));
            ASSERT_TRUE(WaitFor([&] { return client.Clients().size() == 2; }, std::chrono::seconds(5)))
                << "the About box did not open";
        }
        const auto asked = Clock::now();
        switch (c.way) {
        case Way::Destroy: client.Destroy(windows.front()); break;
        case Way::DeleteWindow: client.SendDeleteWindow(windows.front(), 0); break;
        case Way::NetCloseWindow: client.SendNetCloseWindow(windows.front(), 0); break;
        }
        EXPECT_TRUE(game.WaitForEnd(std::chrono::seconds(3))) << "the game runs on";
        EXPECT_LT(std::chrono::duration<double>(Clock::now() - asked).count(), 3.0);
        EXPECT_EQ(game.Status(), 0) << game.Errors();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WindowEndTest,
    ::testing::Values(WindowEndCase{"DestroyedWithTheAboutBoxOpen", Way::Destroy, true, 1},
                      WindowEndCase{"Destroyed", Way::Destroy, false, 1},
                      // A close request with CurrentTime, as scripts send it, closes it every time.
                      WindowEndCase{"CloseRequestAtTimeZero", Way::DeleteWindow, false, 3},
                      WindowEndCase{"CloseRequestToTheManagerAtTimeZero", Way::NetCloseWindow, false, 3}),
    [](const ::testing::TestParamInfo<WindowEndCase>& info) { return std::string(info.param.name); });

}  // namespace
