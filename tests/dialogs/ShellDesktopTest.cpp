// The desktop's shell, registry and launcher, run against fake programs and entries.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <string>

#include "FakeDesktop.h"
#include "platform/ShellDesktop.h"

namespace {

using platform::ShellDesktop;

// xdg-open's exit codes as the shell's results.
struct OpenerCase {
    int exitCode;
    std::intptr_t result;
};

// Each exit code in the list below runs as a test of its own. The plain TESTs that share the name
// take no parameter and do not use this class.
class ShellOpenTest : public ::testing::TestWithParam<OpenerCase> {};

TEST_P(ShellOpenTest, GivesTheResultOfTheOpenersExitCode)
{
    FakeDesktop desktop;
    desktop.AddProgram("xdg-open", "exit " + std::to_string(GetParam().exitCode));
    ShellDesktop shell;
    EXPECT_EQ(shell.ShellExecuteOpen("https://example.org/", platform::kSwShow), GetParam().result);
}

// Codes 1 and 2 share one result, as do 3 and 4. The 9 lies outside the codes that xdg-open
// documents and checks the fallback, kSeErrAssocIncomplete.
INSTANTIATE_TEST_SUITE_P(ExitCodes, ShellOpenTest,
                         ::testing::Values(OpenerCase{0, platform::kShellSuccess},
                                           OpenerCase{1, platform::kSeErrFileNotFound},
                                           OpenerCase{2, platform::kSeErrFileNotFound},
                                           OpenerCase{3, platform::kSeErrNoAssoc},
                                           OpenerCase{4, platform::kSeErrNoAssoc},
                                           OpenerCase{9, platform::kSeErrAssocIncomplete}),
                         [](const ::testing::TestParamInfo<OpenerCase>& info) {
                             // GoogleTest needs unique names, so an exit code listed twice would
                             // clash: 3 becomes "Exit3".
                             return "Exit" + std::to_string(info.param.exitCode);
                         });

TEST(ShellOpenTest, HandsTheTargetOverAsOneArgumentThatNoShellReads)
{
    FakeDesktop desktop;
    desktop.AddRecorder("xdg-open", "opened");
    // A shell reading this text would end the first command at the semicolon and run touch, which
    // would leave a file named "pwned".
    const std::string target = "https://example.org/a b;/usr/bin/touch '" + desktop.Path("pwned") + "' $(id) `id`";
    ShellDesktop shell;
    EXPECT_EQ(shell.ShellExecuteOpen(target, platform::kSwShow), platform::kShellSuccess);
    // One recorded line equal to the whole target means one argument, blanks included.
    EXPECT_EQ(desktop.ReadLines("opened"), QStringList{QString::fromStdString(target)});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(desktop.Path("pwned"))));
}

TEST(ShellOpenTest, NoOpenerMeansNoAssociation)
{
    FakeDesktop desktop;
    ShellDesktop shell;
    // No xdg-open was added, which gives kSeErrNoAssoc, whereas an opener that runs and exits with
    // 1 gives kSeErrFileNotFound.
    EXPECT_EQ(shell.ShellExecuteOpen("mailto:someone@example.org", platform::kSwShow), platform::kSeErrNoAssoc);
}

// The registry's two keys, read from a fake xdg-mime and a fake entry.
class ShellRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Any other query exits with 5, so a handler comes back only for exactly this question.
        // The second printed line must not reach the value.
        m_desktop.AddProgram("xdg-mime",
                             "[ \"$1 $2 $3\" = 'query default text/html' ] || exit 5\n"
                             "printf 'web-browser.desktop\\nignored second line\\n'");
        m_desktop.AddDesktopFile("web-browser.desktop",
                                 "[Desktop Entry]\nName=Web\nExec=\"/opt/web/run\" --new-tab \"%u\"\n");
    }

    // Reads a key whose value starts out as "untouched", which a failed read must keep.
    std::pair<long, std::string> Read(const std::string& subkey)
    {
        std::string value = "untouched";
        const long status = m_shell.RegQueryDefault(subkey, value);
        return {status, value};
    }

    // Declared before m_shell, so the fake desktop is set up first and outlives the shell.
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
    // The Exec line's %u comes back as %1, and the rest, quotes included, stays as written.
    const std::pair<long, std::string> expected{platform::kErrorSuccess, "\"/opt/web/run\" --new-tab \"%1\""};
    // The key's first part is the value that ".htm" gives, so the two reads chain from class to
    // command.
    EXPECT_EQ(Read("web-browser.desktop\\shell\\open\\command"), expected);
    EXPECT_EQ(Read("web-browser.desktop\\Shell\\Open\\Command"), expected);
}

TEST_F(ShellRegistryTest, MissingKeysFailAndLeaveTheValue)
{
    m_desktop.AddDesktopFile("no-exec.desktop", "[Desktop Entry]\nName=Nothing to run\n");
    const std::pair<long, std::string> notFound{platform::kErrorFileNotFound, "untouched"};
    // In order: an id with no entry, an entry with no Exec line, an empty id, an id without the
    // command path, ".html", which is not taken for ".htm", and the empty key.
    for (const std::string subkey : {"missing.desktop\\shell\\open\\command", "no-exec.desktop\\shell\\open\\command",
                                     "\\shell\\open\\command", "web-browser.desktop", ".html", ""}) {
        SCOPED_TRACE(subkey);
        EXPECT_EQ(Read(subkey), notFound);
    }
}

TEST_F(ShellRegistryTest, WebPageClassIsMissingWhenTheDesktopNamesNoHandler)
{
    const std::pair<long, std::string> notFound{platform::kErrorFileNotFound, "untouched"};
    m_desktop.AddProgram("xdg-mime", "exit 0");
    EXPECT_EQ(Read(".htm"), notFound);
    // A good id is printed here, but the exit code 4 makes the read discard it.
    m_desktop.AddProgram("xdg-mime", "echo web-browser.desktop; exit 4");
    EXPECT_EQ(Read(".htm"), notFound);
    QFile::remove(QString::fromStdString(m_desktop.Path("bin/xdg-mime")));
    EXPECT_EQ(Read(".htm"), notFound);
}

// Starting a command line.
TEST(ShellLaunchTest, StartsTheProgramWithItsArgumentsSplitAndNoShell)
{
    FakeDesktop desktop;
    // The blank in the name is why the path must stand in quotes in the command line.
    const std::string program = desktop.AddRecorder("run me", "ran");
    ShellDesktop shell;
    const std::string touch = "$(/usr/bin/touch " + desktop.Path("pwned") + ")";
    const std::string line = "\"" + program + "\" --new-tab  https://example.org/?a=1&b=2 \"two words\" ;|" + touch;
    EXPECT_EQ(shell.WinExec(line, platform::kSwShow), platform::kShellSuccess);
    // The double blank adds no empty argument, the quotes around "two words" are dropped, and &
    // and ;| are plain text. The blank inside $(...) parts two arguments like any other outside
    // quotes.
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
    EXPECT_EQ(shell.WinExec("browser mailto:someone@example.org", platform::kSwShow), platform::kShellSuccess);
    EXPECT_EQ(desktop.ReadLines("ran"), QStringList{"mailto:someone@example.org"});
}

TEST(ShellLaunchTest, RunsALongCommandWhole)
{
    FakeDesktop desktop;
    const std::string program = desktop.AddRecorder("browser", "ran");
    // 20 characters and 3000 more make 3020, so a command cut short on its way would show as a
    // different recorded line.
    const std::string target = "https://example.org/" + std::string(3000, 'x');
    ShellDesktop shell;
    EXPECT_EQ(shell.WinExec(program + " " + target, platform::kSwShow), platform::kShellSuccess);
    EXPECT_EQ(desktop.ReadLines("ran"), QStringList{QString::fromStdString(target)});
}

TEST(ShellLaunchTest, GivesTheReasonAProgramCannotStart)
{
    FakeDesktop desktop;
    desktop.AddFile("bin/not-executable", "#!/bin/sh\n", false);
    desktop.AddFile("folder/file", "", false);
    ShellDesktop shell;
    // A line without a program word counts as a file not found. A missing program in an existing
    // folder differs from a missing folder, and a folder or a file without execute permission is
    // denied. The same file given by its bare name is only "not found", because the search of the
    // path passes over it.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(shell.WinExec(c.line, platform::kSwShow), c.result);
    }
}

}  // namespace
