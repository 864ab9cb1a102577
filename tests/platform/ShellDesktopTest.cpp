// The desktop's shell, registry and launcher, run against fake programs and entries.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <optional>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "FakeDesktop.h"
#include "platform/shell/ShellDesktop.h"
#include "platform/shell/ShellDesktopEntry.h"

namespace {

using platform::ShellDesktop;

// The open's answer, waited for while the event loop runs; nothing when none came in 10 s.
std::optional<std::intptr_t> Open(ShellDesktop& shell, const std::string& target)
{
    // An empty optional keeps "no answer came" apart from any number the shell can give, so
    // comparing a timed-out open with an expected result fails instead of matching by chance.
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

// The plain TESTs below share this name but not this class. The parameterised cases run as
// ExitCodes/ShellOpenTest and the plain ones as ShellOpenTest, so a test filter has to cover both.
class ShellOpenTest : public ::testing::TestWithParam<OpenerCase> {};

TEST_P(ShellOpenTest, GivesTheResultOfTheOpenersExitCode)
{
    FakeDesktop desktop;
    desktop.AddProgram("xdg-open", "exit " + std::to_string(GetParam().exitCode));
    ShellDesktop shell;
    EXPECT_EQ(Open(shell, "https://example.org/"), GetParam().result);
}

// Codes 1 and 2 share one result, as do 3 and 4. The 9 lies outside the run from 0 to 4 and
// expects a result of its own.
INSTANTIATE_TEST_SUITE_P(ExitCodes, ShellOpenTest,
                         ::testing::Values(OpenerCase{0, platform::kShellSuccess},
                                           OpenerCase{1, platform::kSeErrFileNotFound},
                                           OpenerCase{2, platform::kSeErrFileNotFound},
                                           OpenerCase{3, platform::kSeErrNoAssoc},
                                           OpenerCase{4, platform::kSeErrNoAssoc},
                                           OpenerCase{9, platform::kSeErrAssocIncomplete}),
                         [](const ::testing::TestParamInfo<OpenerCase>& info) {
                             // This names a case by its code, such as Exit3. gtest wants unique
                             // names, so two cases cannot have the same exit code.
                             return "Exit" + std::to_string(info.param.exitCode);
                         });

TEST(ShellOpenTest, HandsTheTargetOverAsOneArgumentThatNoShellReads)
{
    FakeDesktop desktop;
    desktop.AddRecorder("xdg-open", "opened");
    // The space, semicolon, quotes, $(id) and backquotes each mean something to a shell. If one
    // read the target, the text would be split or expanded, and the touch could leave the file
    // checked for below.
    const std::string target = "https://example.org/a b;/usr/bin/touch '" + desktop.Path("pwned") + "' $(id) `id`";
    ShellDesktop shell;
    EXPECT_EQ(Open(shell, target), platform::kShellSuccess);
    // The recorder writes one line per argument, so a target split at its spaces would give
    // several lines here.
    EXPECT_EQ(desktop.ReadLines("opened"), QStringList{QString::fromStdString(target)});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(desktop.Path("pwned"))));
}

TEST(ShellOpenTest, NoOpenerMeansNoAssociation)
{
    FakeDesktop desktop;
    ShellDesktop shell;
    // A missing opener gives the same result as exit codes 3 and 4, so a caller cannot tell the
    // two situations apart.
    EXPECT_EQ(Open(shell, "mailto:someone@example.org"), platform::kSeErrNoAssoc);
}

TEST(ShellOpenTest, AnswersFromTheEventLoopAndNeverWaitsForTheOpener)
{
    // An opener that keeps running (as xdg-open does for the browser it started) is given a
    // moment; by then it has started something, which counts as success. Meanwhile the open has
    // long returned and the event loop has gone on.
    FakeDesktop desktop;
    // With exec the script's own process becomes the sleep, so the process the shell started is
    // itself the one that keeps running.
    desktop.AddProgram("xdg-open", "exec /bin/sleep 30");
    // The 200 ms must stay far below both the opener's 30 s and the 10 s wait further down.
    // Otherwise the answer would come from the opener's end, or not in time.
    ShellDesktop shell(200);
    std::optional<std::intptr_t> answer;
    QElapsedTimer clock;
    clock.start();
    shell.ShellExecuteOpen("https://example.org/", [&answer](std::intptr_t result) { answer = result; });
    EXPECT_LT(clock.elapsed(), 1000);
    // This has to stand before the wait, which runs the event loop. It shows that the callback is
    // not called from inside ShellExecuteOpen.
    EXPECT_FALSE(answer);
    bool loopRan = false;
    // A zero timer fires only once events are processed. qWaitFor tests its condition first, so if
    // the answer were already there it would return at once and leave loopRan false.
    QTimer::singleShot(0, [&loopRan] { loopRan = true; });
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
    EXPECT_TRUE(loopRan);
    EXPECT_EQ(answer, platform::kShellSuccess);
}

// A program of the desktop that writes, to the file named, its session and process id and where
// each of its descriptors leads, then runs the rest of its script.
std::string AddInspector(FakeDesktop& desktop, const std::string& name, const std::string& outputFile,
                         const std::string& then = "")
{
    const std::string out = desktop.Path(outputFile);
    // Read by another shell, so that no redirection of the one looked at is seen.
    return desktop.AddProgram(name, "/bin/sh -c '{ /usr/bin/cut -d\" \" -f6 /proc/$1/stat; echo $1\n"
                                    "  for f in /proc/$1/fd/*; do /usr/bin/readlink \"$f\"; done; } > \"$2.part\"\n"
                                    "  /bin/mv \"$2.part\" \"$2\"' inspect $$ '" + out + "'\n" + then);
}

// What a program of the player's holds of the game: a session of its own, and nothing open but
// /dev/null (and the script its shell reads).
void ExpectDetached(const QStringList& seen, const std::string& script)
{
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[0], seen[1]) << "not the leader of a session of its own";
    for (qsizetype i = 2; i < seen.size(); ++i) {
        if (seen[i] != QString::fromStdString(script)) {
            EXPECT_EQ(seen[i], QStringLiteral("/dev/null")) << "descriptor " << i - 2;
        }
    }
}

TEST(ShellOpenTest, TheOpenerAndTheBrowserAreThePlayersHoldingNothingOfTheGame)
{
    FakeDesktop desktop;
    const std::string opener = AddInspector(desktop, "xdg-open", "opener");
    const std::string browser = AddInspector(desktop, "browser", "browser");
    // A descriptor of the game's that is not closed on exec, as a parent may hand one down.
    QFile leaked(QString::fromStdString(desktop.Path("leaked")));
    ASSERT_TRUE(leaked.open(QIODevice::WriteOnly));
    ShellDesktop shell;
    EXPECT_EQ(Open(shell, "https://example.org/"), platform::kShellSuccess);
    EXPECT_EQ(shell.WinExec(browser + " https://example.org/"), platform::kShellSuccess);
    for (const auto& [file, script] : {std::pair{"opener", opener}, std::pair{"browser", browser}}) {
        SCOPED_TRACE(file);
        ExpectDetached(desktop.ReadLines(file), script);
    }
}

TEST(ShellOpenTest, WhileATargetsOpenerRunsAnotherOpenStartsNoSecond)
{
    FakeDesktop desktop;
    const std::string count = desktop.Path("count");
    const std::string release = desktop.Path("release");
    // Counts its starts, then runs until released.
    desktop.AddProgram("xdg-open", "echo \"$1\" >> '" + count + "'\n"
                                   "while [ ! -e '" + release + "' ]; do /bin/sleep 0.05; done");
    ShellDesktop shell(300);
    std::vector<std::intptr_t> answers;
    for (int i = 0; i < 20; ++i)
        shell.ShellExecuteOpen("https://example.org/", [&answers](std::intptr_t result) { answers.push_back(result); });
    EXPECT_TRUE(QTest::qWaitFor([&answers] { return answers.size() == 20; }, 5000));
    EXPECT_EQ(answers, std::vector<std::intptr_t>(20, platform::kShellSuccess));
    // Answered past its patience, it still runs: one more open of the target is answered at
    // once, another target has an opener of its own.
    EXPECT_EQ(Open(shell, "https://example.org/"), platform::kShellSuccess);
    EXPECT_EQ(Open(shell, "mailto:someone@example.org"), platform::kShellSuccess);
    EXPECT_EQ(desktop.ReadLines("count"), (QStringList{"https://example.org/", "mailto:someone@example.org"}));
    // Once it has ended, the next open starts one again.
    QFile(QString::fromStdString(release)).open(QIODevice::WriteOnly);
    QTest::qWait(500);
    QFile::remove(QString::fromStdString(release));
    desktop.AddProgram("xdg-open", "echo \"$1\" >> '" + count + "'");
    EXPECT_EQ(Open(shell, "https://example.org/"), platform::kShellSuccess);
    EXPECT_EQ(desktop.ReadLines("count").size(), 3);
}

TEST(ShellOpenTest, AnOpenerThatFailsAnswersEveryOpenWaitingForIt)
{
    FakeDesktop desktop;
    desktop.AddProgram("xdg-open", "/bin/sleep 0.3; exit 3");
    ShellDesktop shell;
    std::vector<std::intptr_t> answers;
    for (int i = 0; i < 3; ++i)
        shell.ShellExecuteOpen("https://example.org/", [&answers](std::intptr_t result) { answers.push_back(result); });
    EXPECT_TRUE(QTest::qWaitFor([&answers] { return answers.size() == 3; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(answers, std::vector<std::intptr_t>(3, platform::kSeErrNoAssoc));
}

TEST(ShellOpenTest, AnswersOnlyOnceWhenTheOpenerEndsLate)
{
    FakeDesktop desktop;
    // The opener ends at about 400 ms, after the shell's 100 ms have passed. The shell has
    // answered by then, and the late exit code 4 must not bring a second answer.
    desktop.AddProgram("xdg-open", "/bin/sleep 0.4; exit 4");
    ShellDesktop shell(100);
    int answers = 0;
    shell.ShellExecuteOpen("https://example.org/", [&answers](std::intptr_t) { ++answers; });
    // A fixed wait is needed, because waiting for the first answer would stop before a second
    // could arrive. It runs the event loop well past the opener's end.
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
                                 "[Desktop Entry]\nType=Application\nName=Web\n"
                                 "Exec=\"/opt/web/run\" --new-tab \"%u\"\n");
    }

    // Reads a key; a failed read gives an empty value.
    std::pair<long, std::string> Read(const std::string& subkey)
    {
        // The text "no answer" keeps a timed-out read from equalling the not-found pair, whose
        // value is empty.
        return Query(m_shell, subkey).value_or(std::make_pair(-1L, std::string("no answer")));
    }

    // The order of these two matters: members are destroyed in reverse, so the fake desktop
    // outlives the shell that uses it. Both exist before SetUp adds the programs, so the shell has
    // to look them up at each read.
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
    // The entry's Exec line is "/opt/web/run" --new-tab "%u". Its quotes are dropped and %u
    // becomes %1.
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
    // A query can succeed and still print nothing, which must count as no handler.
    m_desktop.AddProgram("xdg-mime", "exit 0");
    EXPECT_EQ(Read(".htm"), notFound);
    // A name is printed here, but the exit code is not 0, so the output must be ignored.
    m_desktop.AddProgram("xdg-mime", "echo web-browser.desktop; exit 4");
    EXPECT_EQ(Read(".htm"), notFound);
    QFile::remove(QString::fromStdString(m_desktop.Path("bin/xdg-mime")));
    EXPECT_EQ(Read(".htm"), notFound);
}

// Whether a process has ended (gone, or a zombie no one has reaped yet).
bool Ended(const QString& pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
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
    EXPECT_TRUE(QTest::qWaitFor([&pid] { return Ended(pid.front()); }, 2000));
}

TEST(ShellQueryTest, AQueryDiesWithAGameThatIsKilled)
{
    // Run twice: here, and in a copy of this test program that plays the game, starts the query
    // and is killed, with no chance to end anything.
    if (const QByteArray pidFile = qgetenv("ZALVORA_KILLED_GAME_QUERY"); !pidFile.isEmpty()) {
        FakeDesktop desktop;
        const std::string file = pidFile.toStdString();
        desktop.AddProgram("xdg-mime", "/bin/sleep 60 & echo $$ $! > '" + file + ".part'; /bin/mv '" + file +
                                           ".part' '" + file + "'; wait");
        ShellDesktop shell(5000, 60000);
        shell.RegQueryDefault(".htm", [](long, const std::string&) {});
        (void)QTest::qWaitFor([&pidFile] { return QFile::exists(QString::fromLocal8Bit(pidFile)); }, 10000);
        ::raise(SIGKILL);
    }
    FakeDesktop desktop;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZALVORA_KILLED_GAME_QUERY"), QString::fromStdString(desktop.Path("query")));
    game.setProcessEnvironment(environment);
    game.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=ShellQueryTest.AQueryDiesWithAGameThatIsKilled")});
    ASSERT_TRUE(game.waitForFinished(20000));
    EXPECT_EQ(game.exitStatus(), QProcess::CrashExit);
    // The query's program, and what it started.
    const QStringList pids = desktop.ReadLines("query").value(0).split(QLatin1Char(' '));
    ASSERT_EQ(pids.size(), 2) << "the query did not start";
    for (const QString& pid : pids) {
        SCOPED_TRACE(pid.toStdString());
        EXPECT_TRUE(QTest::qWaitFor([&pid] { return Ended(pid); }, 2000)) << "the query outlived the game";
    }
}

TEST(ShellQueryTest, AnAnswerPastTheLongestIdIsNoAnswer)
{
    FakeDesktop desktop;
    // This prints 100 million letters with no line end. They are the same letter as in the
    // accepted id below, so only the length can be the reason for refusal.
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
    // The program's name contains a space and so needs its quotes. The double space must not yield
    // an empty argument, and ;| stays joined to the $( after it. The unquoted space inside the
    // touch text splits it, giving five arguments in all.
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
    // The target is 3020 characters long, and the comparison below fails if even its last
    // character is cut.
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
    // On Linux with 4 KiB pages a single argument may take 128 KiB, so this one of 200 KiB is
    // refused by itself.
    EXPECT_EQ(shell.WinExec(program + " https://example.org/" + std::string(200 * 1024, 'x')),
              platform::kSeErrOutOfMemory);
    // Each word within the kernel's limit, but all of them past the system's.
    std::string manyWords = program;
    // The 64 words of 100 KiB come to 6.25 MiB, above the 6 MiB that Linux allows for all
    // arguments together, however large the stack limit.
    for (int i = 0; i < 64; ++i)
        manyWords += " " + std::string(100 * 1024, 'x');
    EXPECT_EQ(shell.WinExec(manyWords), platform::kSeErrOutOfMemory);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(desktop.Path("ran"))));
}

TEST(ShellLaunchTest, GivesTheReasonAProgramCannotStart)
{
    FakeDesktop desktop;
    // Given by its full path this file yields access denied, but by its bare name it is not found,
    // because the search of the path passes over files that cannot be run.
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
    // The current folder belongs to the whole process, so it is put back after the loop. The loop
    // uses EXPECT because a failing ASSERT would return before that.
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
    // An empty path entry traditionally means the current folder, as "." does. That folder is bin,
    // which holds browser, so searching either entry would find the program and fail the test.
    qputenv("PATH", ":.:bin");
    ShellDesktop shell;
    EXPECT_EQ(shell.WinExec("browser https://example.org/"), platform::kSeErrFileNotFound);
    QDir::setCurrent(currentFolder);
}

}  // namespace
