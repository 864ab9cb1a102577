// Reading desktop entries and writing their Exec line as the registry's open command.
#include <gtest/gtest.h>

#include <string>

#include "FakeDesktop.h"
#include "platform/ShellDesktopEntry.h"

namespace {

using platform::DesktopEntry;
using platform::FindDesktopFile;
using platform::ReadDesktopEntry;
using platform::RegisteredOpenCommand;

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
    const std::optional<DesktopEntry> entry = ReadDesktopEntry(path);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->path, path);
    EXPECT_EQ(entry->name, "Web Browser");
    EXPECT_EQ(entry->icon, "browser-icon");
    // \s and \\ are the string escapes of the format; the quotes are left for the command line.
    EXPECT_EQ(entry->exec, "\"/opt/Web Browser/run\" --flag\\x %u");
}

TEST(ReadDesktopEntryTest, GivesNothingWithoutTheGroupOrTheFile)
{
    FakeDesktop desktop;
    desktop.AddDesktopFile("other.desktop", "[Something Else]\nExec=run %u\n");
    EXPECT_FALSE(ReadDesktopEntry(desktop.Path("home/applications/other.desktop")));
    EXPECT_FALSE(ReadDesktopEntry(desktop.Path("home/applications/missing.desktop")));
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

struct CommandCase {
    const char* name;
    std::string exec;
    std::string command;
};

class RegisteredOpenCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(RegisteredOpenCommandTest, WritesTheFieldCodes)
{
    DesktopEntry entry;
    entry.path = "/apps/web.desktop";
    entry.name = "Web \"Browser\"";
    entry.icon = "web";
    entry.exec = GetParam().exec;
    EXPECT_EQ(RegisteredOpenCommand(entry), GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegisteredOpenCommandTest,
    ::testing::Values(
        CommandCase{"BareUrl", "browser %u", "browser %1"},
        CommandCase{"EachTargetCode", "a %U b %f c %F", "a %1 b %1 c %1"},
        CommandCase{"QuotedCodeKeepsItsQuotes", "\"/opt/b/run\" \"%u\"", "\"/opt/b/run\" \"%1\""},
        CommandCase{"NoCode", "browser --new-tab", "browser --new-tab"},
        CommandCase{"PercentSign", "run --zoom=100%% %u", "run --zoom=100% %1"},
        CommandCase{"IconNameAndPath", "run %i %c %k %u",
                    "run --icon \"web\" \"Web \\\"Browser\\\"\" \"/apps/web.desktop\" %1"},
        CommandCase{"DeprecatedAndUnknownCodesDropped", "run %d%D%n%N%v%m%q %u", "run  %1"},
        CommandCase{"LonePercentAtTheEnd", "run %", "run %"}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST(RegisteredOpenCommandTest, IconCodeVanishesWithoutAnIcon)
{
    DesktopEntry entry;
    entry.exec = "run %i %u";
    EXPECT_EQ(RegisteredOpenCommand(entry), "run  %1");
}

}  // namespace
