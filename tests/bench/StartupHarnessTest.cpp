// The start-up harness run whole over stand-in probes: shell scripts that report a fixed first
// frame and write down, in a log, each run and the accessibility variables it was given.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
    int status = -1;
    std::string output;  // standard output and error
};

class StartupHarness : public testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/zalvora-startup-harness-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }

    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // A probe that writes its name and the accessibility variables it sees to the log, then
    // prints line (which may use ZALVORA_BENCH_SIZE) and ends with status.
    std::string Probe(const std::string& name, const std::string& line, int status = 0)
    {
        const std::string path = m_folder + "/" + name;
        std::ofstream script(path);
        script << "#!/bin/sh\n"
               << "echo \"" << name
               << "${QT_LINUX_ACCESSIBILITY_ALWAYS_ON:+ accessibility=$QT_LINUX_ACCESSIBILITY_ALWAYS_ON}"
                  "${DBUS_SESSION_BUS_ADDRESS:+ session-bus}${AT_SPI_BUS_ADDRESS:+ at-spi-bus}\" >> "
               << LogPath() << "\n"
               << "echo \"" << line << "\"\n"
               << "exit " << status << "\n";
        script.close();
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    std::string Game(int ms) { return Probe("game", FirstFrame(ms, "677x578")); }
    std::string Floor(const std::string& name, int ms) { return Probe(name, FirstFrame(ms, "$ZALVORA_BENCH_SIZE")); }

    static std::string FirstFrame(int ms, const std::string& size)
    {
        return "first-frame-ns " + std::to_string(ms) + "000000 size " + size;
    }

    // The harness with arguments, in the environment given (env's options and assignments),
    // started by the wrapper given; its runtime folder, where the buses put their sockets, is the test's.
    Result Run(const std::string& arguments, const std::string& environment = {}, const std::string& wrapper = {})
    {
        const std::string command = "env " + environment + " XDG_RUNTIME_DIR=" + m_folder + " " + wrapper + " " +
                                    ZALVORA_BENCH_STARTUP + " " + arguments + " 2>&1";
        Result result;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            return result;
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            result.output.append(buffer, got);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    std::vector<std::string> Log() const
    {
        std::ifstream log(LogPath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::string LogPath() const { return m_folder + "/log"; }

    std::string m_folder;
};

// The verdicts on the time ratios: the platform decides the targets.
struct VerdictCase {
    const char* name;
    const char* platform;
    int gameMs;
    int bareMs;
    int textMs;
    const char* bareLine;
    const char* textLine;
};

class StartupVerdicts : public StartupHarness, public testing::WithParamInterface<VerdictCase> {};

TEST_P(StartupVerdicts, CompareTheGamesMedianWithEachFloorsAgainstThePlatformsTargets)
{
    const VerdictCase& c = GetParam();
    const Result result = Run(std::string(c.platform) + " plain " + Game(c.gameMs) + " " + Floor("bare", c.bareMs) +
                              " " + Floor("text", c.textMs) + " 3");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find(c.bareLine), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(c.textLine), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupVerdicts,
    testing::Values(
        // On either platform the game must start within the text dialog's time; the bare
        // dialog's ratio is shown alone.
        VerdictCase{"xvfb_at_the_target", "xvfb", 100, 50, 100,
                    "| game / bare dialog, time | 2.00× | 2.00× (2.00–2.00×) | none | |",
                    "| game / text dialog, time | 1.00× | 1.00× (1.00–1.00×) | ≤ 1.00× | met |"},
        VerdictCase{"xvfb_over_the_target", "xvfb", 101, 50, 100,
                    "| game / bare dialog, time | 2.02× | 2.02× (2.02–2.02×) | none | |",
                    "| game / text dialog, time | 1.01× | 1.01× (1.01–1.01×) | ≤ 1.00× | not met |"},
        // Decided as shown: 1.004 is shown as 1.00.
        VerdictCase{"xvfb_at_the_target_as_shown", "xvfb", 1004, 500, 1000,
                    "| game / bare dialog, time | 2.01× | 2.01× (2.01–2.01×) | none | |",
                    "| game / text dialog, time | 1.00× | 1.00× (1.00–1.00×) | ≤ 1.00× | met |"},
        VerdictCase{"offscreen_at_its_target", "offscreen", 100, 50, 100,
                    "| game / bare dialog, time | 2.00× | 2.00× (2.00–2.00×) | none | |",
                    "| game / text dialog, time | 1.00× | 1.00× (1.00–1.00×) | ≤ 1.00× | met |"},
        VerdictCase{"offscreen_over_its_target", "offscreen", 101, 50, 100,
                    "| game / bare dialog, time | 2.02× | 2.02× (2.02–2.02×) | none | |",
                    "| game / text dialog, time | 1.01× | 1.01× (1.01–1.01×) | ≤ 1.00× | not met |"}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

TEST_F(StartupHarness, ReportsEachSubjectsMedianTime)
{
    const Result result = Run("xvfb plain " + Game(112) + " " + Floor("bare", 100) + " " + Floor("text", 104) + " 3");
    ASSERT_EQ(result.status, 0) << result.output;
    for (const char* row : {"| game window | 112.0 ms | 112.0–112.0 | 112.0–112.0 |",
                            "| bare Qt dialog | 100.0 ms | 100.0–100.0 | 100.0–100.0 |",
                            "| text dialog | 104.0 ms | 104.0–104.0 | 104.0–104.0 |"})
        EXPECT_NE(result.output.find(row), std::string::npos) << row << "\n" << result.output;
    EXPECT_NE(result.output.find("window 677x578: 3 runs of each"), std::string::npos) << result.output;
}

TEST_F(StartupHarness, WarmsEachUpThenTakesTurnsStartingEachRoundWithTheNext)
{
    const Result result = Run("xvfb plain " + Game(110) + " " + Floor("bare", 100) + " " + Floor("text", 100) + " 3");
    ASSERT_EQ(result.status, 0) << result.output;
    const std::vector<std::string> expected = {"game", "bare", "text",   // warm-up
                                               "game", "bare", "text",   // round 1
                                               "bare", "text", "game",   // round 2
                                               "text", "game", "bare"};  // round 3
    EXPECT_EQ(Log(), expected);
}

TEST_F(StartupHarness, WithoutTheBusPassesOnNothingThatLeadsQtToOne)
{
    const Result result = Run("xvfb plain " + Game(110) + " " + Floor("bare", 100) + " " + Floor("text", 100) + " 1",
                              "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent AT_SPI_BUS_ADDRESS=unix:path=/nonexistent "
                              "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(Log(), (std::vector<std::string>{"game", "bare", "text", "game", "bare", "text"}));
    EXPECT_NE(result.output.find("without an accessibility bus"), std::string::npos) << result.output;
}

// A probe that does not do its part fails the whole run, naming the probe.
struct FaultCase {
    const char* name;
    const char* textLine;
    int textStatus;
    const char* message;
};

class StartupFaults : public StartupHarness, public testing::WithParamInterface<FaultCase> {};

TEST_P(StartupFaults, FailTheRun)
{
    const FaultCase& c = GetParam();
    const std::string text = Probe("text", c.textLine, c.textStatus);
    const Result result = Run("xvfb plain " + Game(110) + " " + Floor("bare", 100) + " " + text + " 2");
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("| ratio |"), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFaults,
    testing::Values(FaultCase{"window_of_another_size", "first-frame-ns 100000000 size 640x480", 0,
                              "the text dialog's window is 640x480, the game's 677x578"},
                    FaultCase{"no_first_frame", "ready", 0, "reported no first frame: \"ready"},
                    FaultCase{"failed_end", "first-frame-ns 100000000 size $ZALVORA_BENCH_SIZE", 1,
                              "did not end normally"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(StartupHarness, RefusesAnUnknownPlatformOrMode)
{
    const std::string probes = Game(110) + " " + Floor("bare", 100) + " " + Floor("text", 100);
    EXPECT_EQ(Run("wayland plain " + probes).status, 2);
    EXPECT_EQ(Run("xvfb quiet " + probes).status, 2);
    EXPECT_TRUE(Log().empty());
}

// With the bus, each probe runs with Qt's accessibility on and the session bus given. Stand-ins
// never register on the bus: without an accessibility bridge (offscreen) that is what is said; a
// platform with one takes it for a broken bus and stops at the first.
TEST_F(StartupHarness, WithTheBusTurnsQtsAccessibilityOnAndSaysWhoRegistered)
{
    const std::string probes = Game(110) + " " + Floor("bare", 100) + " " + Floor("text", 100);
    const Result result = Run("offscreen bus " + probes + " 1", {}, "dbus-run-session --");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("with the accessibility bus"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("No subject registered on the accessibility bus"), std::string::npos)
        << result.output;
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 6u);
    for (const std::string& line : log) {
        EXPECT_NE(line.find(" accessibility=1 session-bus"), std::string::npos) << line;
        EXPECT_EQ(line.find("at-spi-bus"), std::string::npos) << line;
    }
}

TEST_F(StartupHarness, WithTheBusOnAPlatformWithABridgeFailsWhenASubjectDoesNotRegister)
{
    const std::string probes = Game(110) + " " + Floor("bare", 100) + " " + Floor("text", 100);
    const Result result = Run("xvfb bus " + probes + " 1", {}, "dbus-run-session --");
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("the game window did not register"), std::string::npos) << result.output;
    EXPECT_EQ(Log(), (std::vector<std::string>{"game accessibility=1 session-bus"}));
}

TEST_F(StartupHarness, WithTheBusNeedsASessionBus)
{
    const std::string probes = Game(110) + " " + Floor("bare", 100) + " " + Floor("text", 100);
    const Result result = Run("offscreen bus " + probes + " 1", "-u DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("dbus-run-session"), std::string::npos) << result.output;
    EXPECT_TRUE(Log().empty());
}

}  // namespace
