// The desktop's shell, registry and launcher, run against fake programs and entries.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

#include "FakeDesktop.h"
#include "platform/shell/ShellDesktop.h"
#include "platform/shell/ShellDesktopEntry.h"

namespace {

using platform::ShellDesktop;

// The open's answer, waited for while the event loop runs; nothing when none came in 10 s.
std::optional<std::intptr_t> Open(ShellDesktop& shell, const std::string& target)
{
    std::optional<std::intptr_t> answer;
    shell.ShellExecuteOpen(target, [&answer](std::intptr_t result) { answer = result; });
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
    return answer;
}

// A registry read's status and value, waited for the same way.
std::optional<std::pair<long, std::string>> Query(ShellDesktop& shell, const std::string& subkey)
{
    std::optional<std::pair<long, std::string>> answer;
    shell.RegQueryDefault(subkey, [&answer](long status, const std::string& value) { answer.emplace(status, value); });
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
    return answer;
}

// xdg-open's exit codes as the shell's results.
struct OpenerCase {
    int exitCode;
    std::intptr_t result;
};

class ShellOpenTest : public ::testing::TestWithParam<OpenerCase> {};

TEST_P(ShellOpenTest, GivesTheResultOfTheOpenersExitCode)
{
    FakeDesktop desktop;
    desktop.AddProgram("xdg-open", "exit " + std::to_string(GetParam().exitCode));
    ShellDesktop shell;
    EXPECT_EQ(Open(shell, "https://example.org/"), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(ExitCodes, ShellOpenTest,
                         ::testing::Values(OpenerCase{0, platform::kShellSuccess},
                                           OpenerCase{1, platform::kSeErrFileNotFound},
                                           OpenerCase{2, platform::kSeErrFileNotFound},
                                           OpenerCase{3, platform::kSeErrNoAssoc},
                                           OpenerCase{4, platform::kSeErrNoAssoc},
                                           OpenerCase{9, platform::kSeErrAssocIncomplete}),
                         [](const ::testing::TestParamInfo<OpenerCase>& info) {
                             return "Exit" + std::to_string(info.param.exitCode);
                         });

TEST(ShellOpenTest, HandsTheTargetOverAsOneArgumentThatNoShellReads)
{
    FakeDesktop desktop;
    desktop.AddRecorder("xdg-open", "opened");
    const std::string target = "https://example.org/a b;/usr/bin/touch '" + desktop.Path("pwned") + "' $(id) `id`";
    ShellDesktop shell;
    EXPECT_EQ(Open(shell, target), platform::kShellSuccess);
    EXPECT_EQ(desktop.ReadLines("opened"), QStringList{QString::fromStdString(target)});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(desktop.Path("pwned"))));
}

TEST(ShellOpenTest, NoOpenerMeansNoAssociation)
{
    FakeDesktop desktop;
    ShellDesktop shell;
    EXPECT_EQ(Open(shell, "mailto:someone@example.org"), platform::kSeErrNoAssoc);
}

TEST(ShellOpenTest, AnswersFromTheEventLoopAndNeverWaitsForTheOpener)
{
    // An opener that keeps running (as xdg-open does for the browser it started) is given a
    // moment; by then it has started something, which counts as success. Meanwhile the open has
    // long returned and the event loop has gone on.
    FakeDesktop desktop;
    desktop.AddProgram("xdg-open", "exec /bin/sleep 30");
    ShellDesktop shell(200);
    std::optional<std::intptr_t> answer;
    QElapsedTimer clock;
    clock.start();
    shell.ShellExecuteOpen("https://example.org/", [&answer](std::intptr_t result) { answer = result; });
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(answer);
    bool loopRan = false;
    QTimer::singleShot(0, [&loopRan] { loopRan = true; });
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
    EXPECT_TRUE(loopRan);
    EXPECT_EQ(answer, platform::kShellSuccess);
}

TEST(ShellOpenTest, AnswersOnlyOnceWhenTheOpenerEndsLate)
{
    FakeDesktop desktop;
    desktop.AddProgram("xdg-open", "/bin/sleep 0.4; exit 4");
    ShellDesktop shell(100);
    int answers = 0;
    shell.ShellExecuteOpen("https://example.org/", [&answers](std::intptr_t) { ++answers; });
    QTest::qWait(1500);
    EXPECT_EQ(answers, 1);
}

// The registry's two keys, read from a fake xdg-mime and a fake entry.
class ShellRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_desktop.AddProgram("xdg-mime",
                             "[ \"$1 $2 $3\" = 'query default text/html' ] || exit 5\n"
                             "printf 'web-browser.desktop\\nignored second line\\n'");
        m_desktop.AddDesktopFile("web-browser.desktop",
                                 "[Desktop Entry]\nType=Application\nName=Web\nExec=\"/opt/web/run\" --new-tab \"%u\"\n");
    }

    // Reads a key; a failed read gives an empty value.
    std::pair<long, std::string> Read(const std::string& subkey)
    {
        return Query(m_shell, subkey).value_or(std::make_pair(-1L, std::string("no answer")));
    }

    FakeDesktop m_desktop;
    ShellDesktop m_shell;
};

TEST_F(ShellRegistryTest, WebPageClassIsTheDefaultHtmlHandler)
{
    EXPECT_EQ(Read(".htm"), std::make_pair(platform::kErrorSuccess, std::string("web-browser.desktop")));
    // Key names are not case-sensitive.
    EXPECT_EQ(Read(".HTM"), std::make_pair(platform::kErrorSuccess, std::string("web-browser.desktop")));
}

TEST_F(ShellRegistryTest, OpenCommandIsTheHandlersExecLineWithThePlaceholder)
{
    const std::pair<long, std::string> expected{platform::kErrorSuccess, "/opt/web/run --new-tab %1"};
    EXPECT_EQ(Read("web-browser.desktop\\shell\\open\\command"), expected);
    EXPECT_EQ(Read("web-browser.desktop\\Shell\\Open\\Command"), expected);
}

TEST_F(ShellRegistryTest, MissingKeysFail)
{
    m_desktop.AddDesktopFile("no-exec.desktop", "[Desktop Entry]\nType=Application\nName=Nothing to run\n");
    const std::pair<long, std::string> notFound{platform::kErrorFileNotFound, ""};
    for (const std::string subkey : {"missing.desktop\\shell\\open\\command", "no-exec.desktop\\shell\\open\\command",
                                     "\\shell\\open\\command", "web-browser.desktop", ".html", ""}) {
        SCOPED_TRACE(subkey);
        EXPECT_EQ(Read(subkey), notFound);
    }
}

TEST_F(ShellRegistryTest, WebPageClassIsMissingWhenTheDesktopNamesNoHandler)
{
    const std::pair<long, std::string> notFound{platform::kErrorFileNotFound, ""};
    m_desktop.AddProgram("xdg-mime", "exit 0");
    EXPECT_EQ(Read(".htm"), notFound);
    m_desktop.AddProgram("xdg-mime", "echo web-browser.desktop; exit 4");
    EXPECT_EQ(Read(".htm"), notFound);
    QFile::remove(QString::fromStdString(m_desktop.Path("bin/xdg-mime")));
    EXPECT_EQ(Read(".htm"), notFound);
}

TEST(ShellQueryTest, QueryThatHangsIsEndedWithWhatItStartedAndFindsNothing)
{
    FakeDesktop desktop;
    const std::string child = desktop.Path("child");
    desktop.AddProgram("xdg-mime", "/bin/sleep 30 & echo $! > '" + child + "'; wait");
    ShellDesktop shell(5000, 200);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Query(shell, ".htm"), std::make_pair(platform::kErrorFileNotFound, std::string()));
    EXPECT_LT(clock.elapsed(), 5000);
    // The query's own program went with it: its process group was ended.
    const QStringList pid = desktop.ReadLines("child");
    ASSERT_EQ(pid.size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&pid] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid.front()));
        return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
    }, 2000));
}

TEST(ShellQueryTest, AnAnswerPastTheLongestIdIsNoAnswer)
{
    FakeDesktop desktop;
    desktop.AddProgram("xdg-mime", "/usr/bin/head -c 100000000 /dev/zero | /usr/bin/tr '\\0' a");
    ShellDesktop shell;
    EXPECT_EQ(Query(shell, ".htm"), std::make_pair(platform::kErrorFileNotFound, std::string()));
    // The longest id there can be, and its line's end, is still an answer.
    const std::string longest(platform::kMaxDesktopIdLength, 'a');
    desktop.AddProgram("xdg-mime", "echo " + longest);
    EXPECT_EQ(Query(shell, ".htm"), std::make_pair(platform::kErrorSuccess, longest));
}

// Starting a command line.
TEST(ShellLaunchTest, StartsTheProgramWithItsArgumentsSplitAndNoShell)
{
    FakeDesktop desktop;
    const std::string program = desktop.AddRecorder("run me", "ran");
    ShellDesktop shell;
    const std::string touch = "$(/usr/bin/touch " + desktop.Path("pwned") + ")";
    const std::string line = "\"" + program + "\" --new-tab  https://example.org/?a=1&b=2 \"two words\" ;|" + touch;
    EXPECT_EQ(shell.WinExec(line), platform::kShellSuccess);
    EXPECT_EQ(desktop.ReadLines("ran"),
              (QStringList{"--new-tab", "https://example.org/?a=1&b=2", "two words", ";|$(/usr/bin/touch",
                           QString::fromStdString(desktop.Path("pwned") + ")")}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(desktop.Path("pwned"))));
}

TEST(ShellLaunchTest, FindsABareProgramNameOnThePath)
{
    FakeDesktop desktop;
    desktop.AddRecorder("browser", "ran");
    ShellDesktop shell;
    EXPECT_EQ(shell.WinExec("browser mailto:someone@example.org"), platform::kShellSuccess);
    EXPECT_EQ(desktop.ReadLines("ran"), QStringList{"mailto:someone@example.org"});
}

TEST(ShellLaunchTest, RunsALongCommandWhole)
{
    FakeDesktop desktop;
    const std::string program = desktop.AddRecorder("browser", "ran");
    const std::string target = "https://example.org/" + std::string(3000, 'x');
    ShellDesktop shell;
    EXPECT_EQ(shell.WinExec(program + " " + target), platform::kShellSuccess);
    EXPECT_EQ(desktop.ReadLines("ran"), QStringList{QString::fromStdString(target)});
}

TEST(ShellLaunchTest, ArgumentPastTheSystemsLimitIsNotEnoughMemory)
{
    FakeDesktop desktop;
    const std::string program = desktop.AddRecorder("browser", "ran");
    ShellDesktop shell;
    EXPECT_EQ(shell.WinExec(program + " https://example.org/" + std::string(200 * 1024, 'x')),
              platform::kSeErrOutOfMemory);
    // Each word within the kernel's limit, but all of them past the system's.
    std::string manyWords = program;
    for (int i = 0; i < 64; ++i)
        manyWords += " " + std::string(100 * 1024, 'x');
    EXPECT_EQ(shell.WinExec(manyWords), platform::kSeErrOutOfMemory);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(desktop.Path("ran"))));
}

TEST(ShellLaunchTest, GivesTheReasonAProgramCannotStart)
{
    FakeDesktop desktop;
    desktop.AddFile("bin/not-executable", "#!/bin/sh\n", false);
    desktop.AddFile("folder/file", "", false);
    ShellDesktop shell;
    const struct {
        std::string line;
        std::intptr_t result;
    } cases[] = {
        {"", platform::kSeErrFileNotFound},
        {"   ", platform::kSeErrFileNotFound},
        {"no-such-program https://example.org/", platform::kSeErrFileNotFound},
        {desktop.Path("bin/no-such-program"), platform::kSeErrFileNotFound},
        {desktop.Path("no-such-folder/program"), platform::kSeErrPathNotFound},
        {desktop.Path("bin/not-executable"), platform::kSeErrAccessDenied},
        {desktop.Path("folder"), platform::kSeErrAccessDenied},
        {"not-executable", platform::kSeErrFileNotFound},
        // Never from the current folder, which holds it.
        {"bin/browser", platform::kSeErrPathNotFound},
        {"./bin/browser", platform::kSeErrPathNotFound},
    };
    desktop.AddRecorder("browser", "ran");
    const QString currentFolder = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(desktop.Path(".")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(shell.WinExec(c.line), c.result);
    }
    QDir::setCurrent(currentFolder);
}

TEST(ShellLaunchTest, APathOfRelativeFoldersIsNotSearched)
{
    FakeDesktop desktop;
    desktop.AddRecorder("browser", "ran");
    const QString currentFolder = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(desktop.Path("bin")));
    qputenv("PATH", ":.:bin");
    ShellDesktop shell;
    EXPECT_EQ(shell.WinExec("browser https://example.org/"), platform::kSeErrFileNotFound);
    QDir::setCurrent(currentFolder);
}

}  // namespace
