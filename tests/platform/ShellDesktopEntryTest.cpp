// Reading desktop entries and writing their Exec line as the registry's open command.
#include <gtest/gtest.h>

#include <QByteArray>

#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "FakeDesktop.h"
#include "platform/shell/ShellCommandLine.h"
#include "platform/shell/ShellDesktopEntry.h"

namespace {

using platform::DesktopEntry;
using platform::FillPlaceholder;
using platform::FindDesktopFile;
using platform::ReadDesktopEntry;
using platform::RegisteredOpenCommand;
using platform::SplitCommandLine;
using Words = std::vector<std::string>;

TEST(ReadDesktopEntryTest, TakesTheKeysOfTheDesktopEntryGroupOnly)
{
    FakeDesktop desktop;
    desktop.AddDesktopFile("browser.desktop",
                           "# a comment\n"
                           "[Desktop Action new-window]\n"
                           "Exec=browser --new-window %u\n"
                           "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name[ru]=Обозреватель\n"
                           "Name = Web Browser\n"
                           "Icon=browser-icon\n"
                           "Exec=\"/opt/Web\\sBrowser/run\" --flag\\\\x %u\n"
                           "[Other Group]\n"
                           "Name=Not this one\n");
    const std::string path = desktop.Path("home/applications/browser.desktop");
    const std::optional<DesktopEntry> entry = ReadDesktopEntry(path, "");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->path, path);
    EXPECT_EQ(entry->name, "Web Browser");
    EXPECT_EQ(entry->icon, "browser-icon");
    // \s and \\ are the string escapes of the format; the quotes are left for the command line.
    EXPECT_EQ(entry->exec, "\"/opt/Web Browser/run\" --flag\\x %u");
}

// The name an entry gives for the messages' locale, as the desktop entry rules match locales.
struct LocaleCase {
    const char* locale;
    const char* name;
};

class LocalisedNameTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocalisedNameTest, TakesTheBestMatchOfTheLocaleElseTheName)
{
    // The keys in an order that a first or last match would get wrong.
    const std::string text = "[Desktop Entry]\n"
                             "Name[ru]=Обозреватель\n"
                             "Name[ru_RU]=Обозреватель России\n"
                             "Name=Web Browser\n"
                             "Name[sr@latin]=Pregledač\n"
                             "Name[sr_RS@latin]=Pregledač Srbije\n"
                             "Name[de_DE]=Browser\n";
    const std::optional<DesktopEntry> entry = platform::ParseDesktopEntry(text, "/apps/web.desktop", GetParam().locale);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocalisedNameTest,
    ::testing::Values(LocaleCase{"ru_RU.UTF-8", "Обозреватель России"}, LocaleCase{"ru_UA.UTF-8", "Обозреватель"},
                      LocaleCase{"ru", "Обозреватель"}, LocaleCase{"sr_RS.UTF-8@latin", "Pregledač Srbije"},
                      LocaleCase{"sr_ME@latin", "Pregledač"}, LocaleCase{"de_AT.UTF-8", "Web Browser"},
                      LocaleCase{"C.UTF-8", "Web Browser"}, LocaleCase{"", "Web Browser"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ReadDesktopEntryTest, TakesTheLocaleFromTheMessagesVariables)
{
    const std::pair<const char*, QByteArray> variables[] = {
        {"LC_ALL", qgetenv("LC_ALL")}, {"LC_MESSAGES", qgetenv("LC_MESSAGES")}, {"LANG", qgetenv("LANG")}};
    qputenv("LC_ALL", "");
    qputenv("LC_MESSAGES", "ru_RU.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    EXPECT_EQ(platform::MessagesLocale(), "ru_RU.UTF-8");
    qputenv("LC_ALL", "sr_RS@latin");
    EXPECT_EQ(platform::MessagesLocale(), "sr_RS@latin");
    for (const auto& [name, value] : variables) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

TEST(ReadDesktopEntryTest, ReadsTheKeysThatSayWhetherItCanBeStarted)
{
    const std::optional<DesktopEntry> entry = platform::ParseDesktopEntry(
        "\xEF\xBB\xBF[Desktop Entry]\nType=Link\nHidden=true\nTerminal=true\nTryExec=/opt/web/run\nExec=run %u\n",
        "/apps/web.desktop", "");
    ASSERT_TRUE(entry) << "the byte-order mark hid the group";
    EXPECT_EQ(entry->type, "Link");
    EXPECT_TRUE(entry->hidden);
    EXPECT_TRUE(entry->terminal);
    EXPECT_EQ(entry->tryExec, "/opt/web/run");
    const std::optional<DesktopEntry> plain =
        platform::ParseDesktopEntry("[Desktop Entry]\nHidden=false\nTerminal=false\n", "/apps/web.desktop", "");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->hidden);
    EXPECT_FALSE(plain->terminal);
    // Only at the very start is it a mark; elsewhere the group's line is not one.
    EXPECT_FALSE(platform::ParseDesktopEntry("\n\xEF\xBB\xBF[Desktop Entry]\n", "/apps/web.desktop", ""));
}

TEST(ReadDesktopEntryTest, GivesNothingWithoutTheGroupOrTheFile)
{
    FakeDesktop desktop;
    desktop.AddDesktopFile("other.desktop", "[Something Else]\nExec=run %u\n");
    EXPECT_FALSE(ReadDesktopEntry(desktop.Path("home/applications/other.desktop"), ""));
    EXPECT_FALSE(ReadDesktopEntry(desktop.Path("home/applications/missing.desktop"), ""));
}

TEST(FindDesktopFileTest, LooksInTheDataHomeThenTheDataDirsAndReadsDashesAsFolders)
{
    FakeDesktop desktop;
    desktop.AddFile("system/applications/shared.desktop", "[Desktop Entry]\n", false);
    desktop.AddFile("system/applications/both.desktop", "[Desktop Entry]\n", false);
    desktop.AddDesktopFile("both.desktop", "[Desktop Entry]\n");
    desktop.AddDesktopFile("vendor/web-browser.desktop", "[Desktop Entry]\n");

    EXPECT_EQ(FindDesktopFile("shared.desktop"), desktop.Path("system/applications/shared.desktop"));
    EXPECT_EQ(FindDesktopFile("both.desktop"), desktop.Path("home/applications/both.desktop"));
    EXPECT_EQ(FindDesktopFile("vendor-web-browser.desktop"), desktop.Path("home/applications/vendor/web-browser.desktop"));
    EXPECT_EQ(FindDesktopFile("missing.desktop"), "");
    EXPECT_EQ(FindDesktopFile("../applications/both.desktop"), "");
}

TEST(FindDesktopFileTest, FollowsOnlyFoldersThatExistAtAnyDepth)
{
    FakeDesktop desktop;
    desktop.AddDesktopFile("a/b-c/d/e-f.desktop", "[Desktop Entry]\n");
    desktop.AddDesktopFile("a-b/x.desktop", "[Desktop Entry]\n");
    EXPECT_EQ(FindDesktopFile("a-b-c-d-e-f.desktop"), desktop.Path("home/applications/a/b-c/d/e-f.desktop"));
    EXPECT_EQ(FindDesktopFile("a-b-x.desktop"), desktop.Path("home/applications/a-b/x.desktop"));
    EXPECT_EQ(FindDesktopFile("a-b-c-d-missing.desktop"), "");
}

TEST(FindDesktopFileTest, HostileIdsFindNothingAtOnce)
{
    // Every dash of these could be a folder; an id of a thousand of them is looked up in as many
    // steps, and one longer than any real id is not looked up at all.
    FakeDesktop desktop;
    desktop.AddDesktopFile("x.desktop", "[Desktop Entry]\n");
    std::string dashes;
    for (int i = 0; i < 1000; ++i)
        dashes += "a-";
    for (const std::string& id : {dashes + "x.desktop", std::string(25, '-') + "x.desktop", std::string(2000, 'a'),
                                 std::string("..-applications-x.desktop"), std::string(".-x.desktop")}) {
        SCOPED_TRACE(id.substr(0, 40));
        EXPECT_EQ(FindDesktopFile(id), "");
    }
    EXPECT_EQ(FindDesktopFile("x.desktop"), desktop.Path("home/applications/x.desktop"));
}

TEST(FindDesktopFileTest, FollowsSymlinksThatStayInTheDataFoldersAndNoOthers)
{
    FakeDesktop desktop;
    namespace fs = std::filesystem;
    const fs::path applications = desktop.Path("home/applications");
    desktop.AddFile("system/applications/real.desktop", "[Desktop Entry]\n", false);
    desktop.AddFile("system/vendor/inner.desktop", "[Desktop Entry]\n", false);
    desktop.AddFile("elsewhere/outer.desktop", "[Desktop Entry]\n", false);
    fs::create_symlink(desktop.Path("system/applications/real.desktop"), applications / "linked.desktop");
    fs::create_symlink(desktop.Path("system/vendor"), applications / "vendor");
    fs::create_symlink(desktop.Path("elsewhere/outer.desktop"), applications / "outer.desktop");
    fs::create_symlink(desktop.Path("elsewhere"), applications / "away");
    fs::create_symlink("missing.desktop", applications / "dangling.desktop");
    ASSERT_EQ(mkfifo((applications / "fifo.desktop").c_str(), 0600), 0);

    // Found by the real path of what the link leads to.
    EXPECT_EQ(FindDesktopFile("linked.desktop"), desktop.Path("system/applications/real.desktop"));
    EXPECT_EQ(FindDesktopFile("vendor-inner.desktop"), desktop.Path("system/vendor/inner.desktop"));
    for (const char* refused : {"outer.desktop", "away-outer.desktop", "dangling.desktop", "fifo.desktop"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(FindDesktopFile(refused), "");
    }
}

TEST(ReadDesktopEntryTest, RefusesWhatIsNoRegularFileWithinTheCap)
{
    FakeDesktop desktop;
    namespace fs = std::filesystem;
    const fs::path applications = desktop.Path("home/applications");
    const std::string header = "[Desktop Entry]\nExec=run %u\n";
    desktop.AddDesktopFile("at-cap.desktop", header + std::string(platform::kMaxDesktopFileBytes - header.size(), '#'));
    desktop.AddDesktopFile("past-cap.desktop", header + std::string(platform::kMaxDesktopFileBytes - header.size() + 1, '#'));
    fs::create_symlink(applications / "at-cap.desktop", applications / "link.desktop");
    ASSERT_EQ(mkfifo((applications / "fifo.desktop").c_str(), 0600), 0);

    EXPECT_TRUE(ReadDesktopEntry((applications / "at-cap.desktop").string(), ""));
    EXPECT_FALSE(ReadDesktopEntry((applications / "past-cap.desktop").string(), ""));
    // The look-up gives real paths; a link given here is not followed.
    EXPECT_FALSE(ReadDesktopEntry((applications / "link.desktop").string(), ""));
    // A FIFO that nobody writes to is refused at once, not waited on.
    EXPECT_FALSE(ReadDesktopEntry((applications / "fifo.desktop").string(), ""));
    EXPECT_FALSE(ReadDesktopEntry(applications.string(), ""));
}

DesktopEntry EntryWith(const std::string& exec)
{
    DesktopEntry entry;
    entry.path = "/apps/web.desktop";
    entry.name = "Web \"Browser\"";
    entry.icon = "web";
    entry.exec = exec;
    return entry;
}

// What the browser is given: the registered command with the target filled in, split.
Words Arguments(const DesktopEntry& entry, const std::string& target)
{
    return SplitCommandLine(FillPlaceholder(RegisteredOpenCommand(entry).value_or("no command"), target));
}

struct ExpansionCase {
    const char* name;
    std::string exec;
    Words arguments;  // with the target T
};

class ExecExpansionTest : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(ExecExpansionTest, GivesTheArgumentsTheRulesRead)
{
    EXPECT_EQ(Arguments(EntryWith(GetParam().exec), "T"), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExecExpansionTest,
    ::testing::Values(
        ExpansionCase{"BareUrl", "browser %u", {"browser", "T"}},
        ExpansionCase{"WordsAfterTheCodeStay", "browser --new-tab %u --flag", {"browser", "--new-tab", "T", "--flag"}},
        ExpansionCase{"CodeInsideAWord", "browser --url=%u", {"browser", "--url=T"}},
        ExpansionCase{"CodeInsideAQuotedWord", "browser \"--url=%u\"", {"browser", "--url=T"}},
        ExpansionCase{"EachTargetCode", "a %F", {"a", "T"}},
        ExpansionCase{"OnlyTheFirstTargetCode", "a %U b %f c x%Fy", {"a", "T", "b", "c", "xy"}},
        ExpansionCase{"QuotedProgramWithSpaces", "\"/opt/My Browser/run\" %u", {"/opt/My Browser/run", "T"}},
        ExpansionCase{"PercentSign", "run --zoom=100%% %u", {"run", "--zoom=100%", "T"}},
        ExpansionCase{"LiteralPercentOneIsNoCode", "run %%1 \"%%1\"", {"run", "%1", "%1", "T"}},
        ExpansionCase{"IconNameAndPath", "run %i %c %k %u",
                      {"run", "--icon", "web", "Web \"Browser\"", "/apps/web.desktop", "T"}},
        ExpansionCase{"CodesInsideWords", "run --name=%c --from=%k",
                      {"run", "--name=Web \"Browser\"", "--from=/apps/web.desktop", "T"}},
        ExpansionCase{"DeprecatedAndUnknownCodesDropped", "run %d %D%n %N%v%m%q x%dy %u", {"run", "xy", "T"}},
        ExpansionCase{"EmptyArgumentStays", "run \"\" %u", {"run", "", "T"}},
        ExpansionCase{"LonePercentAtTheEnd", "run %", {"run", "%", "T"}},
        ExpansionCase{"NoCodeTakesTheTargetLast", "browser --new-tab", {"browser", "--new-tab", "T"}}),
    [](const ::testing::TestParamInfo<ExpansionCase>& info) { return std::string(info.param.name); });

TEST(ExecExpansionTest, IconCodeVanishesWithoutAnIcon)
{
    DesktopEntry entry = EntryWith("run %i %u");
    entry.icon.clear();
    EXPECT_EQ(Arguments(entry, "T"), (Words{"run", "T"}));
}

TEST(ExecExpansionTest, AnyTargetStaysOneArgument)
{
    for (const char* target : {"a b", "q\"uote", "%1", "100%", "$(id) `id`", "back\\slash\\", ""}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(Arguments(EntryWith("run --url=%u %u --tail"), target), (Words{"run", std::string("--url=") + target, "--tail"}));
        EXPECT_EQ(Arguments(EntryWith("run --tail"), target), (Words{"run", "--tail", target}));
    }
}

TEST(ExecExpansionTest, RefusesArgumentsPastTheSystemsLimitsBeforeBuildingThem)
{
    // An argument of 32 pages is past the kernel's limit with its terminating zero; two bytes
    // shorter it fits.
    DesktopEntry entry = EntryWith("run %c%c %u");
    entry.name = std::string(platform::kMaxArgumentBytes / 2, 'n');
    EXPECT_FALSE(platform::ExpandExecLine(entry));
    entry.name.pop_back();
    EXPECT_TRUE(platform::ExpandExecLine(entry));
    // Each argument within the kernel's limit, all of them past the system's.
    std::string exec = "run";
    for (int i = 0; i < 1000; ++i)
        exec += " %c";
    entry = EntryWith(exec);
    entry.name = std::string(64 * 1024, 'n');
    EXPECT_FALSE(platform::ExpandExecLine(entry));
    EXPECT_FALSE(RegisteredOpenCommand(entry));
    DesktopEntry withIcon = EntryWith("run %i %u");
    withIcon.icon = std::string(platform::kMaxArgumentBytes, 'i');
    EXPECT_FALSE(platform::ExpandExecLine(withIcon));
}

TEST(RegisteredOpenCommandTest, ReadsAsACommandWithTheBarePlaceholder)
{
    EXPECT_EQ(RegisteredOpenCommand(EntryWith("\"/opt/My Browser/run\" --new-tab \"%u\" --flag")).value_or(""),
              "\"/opt/My Browser/run\" --new-tab %1 --flag");
    // A percent sign of the line ends its quotes, so nothing but the target reads as a placeholder.
    EXPECT_EQ(RegisteredOpenCommand(EntryWith("run %%1 %u")).value_or(""), "run \"%\"\"1\" %1");
}

}  // namespace
