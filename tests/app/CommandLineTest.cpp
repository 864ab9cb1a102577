// Reading the command line: the program's own options among Qt's, and the texts they print.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using app::CommandLine;
using app::ReadCommandLine;

CommandLine Read(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "zalvora");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

struct ReadCase {
    const char* name;
    std::vector<const char*> arguments;
    bool help;
    bool version;
    std::string display;
    std::string valueMissing;
};

void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadCommandLineTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCommandLineTest, FindsOurOptionsQtsDisplayAndAValueMissing)
{
    const ReadCase& c = GetParam();
    const CommandLine line = Read(c.arguments);
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.version, c.version);
    EXPECT_EQ(line.display, c.display);
    EXPECT_EQ(line.valueMissing, c.valueMissing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadCommandLineTest,
    ::testing::Values(
        ReadCase{"Nothing", {}, false, false, "", ""},
        ReadCase{"LongHelp", {"--help"}, true, false, "", ""},
        ReadCase{"ShortHelp", {"-h"}, true, false, "", ""},
        ReadCase{"OneDashIsAsGoodAsTwo", {"-help", "-version"}, true, true, "", ""},
        ReadCase{"Version", {"--version"}, false, true, "", ""},
        ReadCase{"AfterQtsOptions", {"-style", "windows", "-reverse", "--version"}, false, true, "", ""},
        ReadCase{"QtsValueIsNotOurOption", {"-title", "--help", "-qwindowtitle", "--version"}, false, false, "", ""},
        ReadCase{"StyleWithEqualsTakesNoValue", {"-style=windows", "-h"}, true, false, "", ""},
        ReadCase{"Display", {"-platform", "offscreen", "--display", ":7"}, false, false, ":7", ""},
        ReadCase{"LastOfEachWins", {"-display", ":1", "-display", ":2"}, false, false, ":2", ""},
        ReadCase{"PlatformWithoutItsValue", {"-platform"}, false, false, "", "-platform"},
        ReadCase{"TwoDashesWithoutTheValue", {"--platform"}, false, false, "", "--platform"},
        ReadCase{"SecondPlatformWithoutItsValue", {"-platform", "xcb", "-platform"}, false, false, "", "-platform"},
        ReadCase{"DisplayWithoutItsValue", {"-display"}, false, false, "", "-display"},
        ReadCase{"StyleSheetWithoutItsValue", {"-style", "windows", "--stylesheet"}, false, false, "", "--stylesheet"},
        ReadCase{"AnOptionAsTheValueIsAValue", {"-platform", "-style"}, false, false, "", ""},
        ReadCase{"UnknownWordsAreLeftToQt", {"-v", "--helpme", "help", "-V"}, false, false, "", ""}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(ProgramNameTest, IsTheLastPartOfThePath)
{
    EXPECT_EQ(app::ProgramName("/usr/games/zalvora"), "zalvora");
    EXPECT_EQ(app::ProgramName("./zalvora"), "zalvora");
    EXPECT_EQ(app::ProgramName("zalvora"), "zalvora");
    EXPECT_EQ(app::ProgramName(nullptr), "");
}

TEST(UsageTextTest, NamesTheProgramAndBothOptionsAndLeavesTheRestToQt)
{
    const std::string text = app::UsageText("zalvora-test");
    EXPECT_TRUE(text.starts_with("Usage: zalvora-test [options]\n")) << text;
    EXPECT_NE(text.find("Компьютерная зальвора"), std::string::npos) << text;
    EXPECT_NE(text.find("-h, --help"), std::string::npos) << text;
    EXPECT_NE(text.find("--version"), std::string::npos) << text;
    EXPECT_NE(text.find("-platform"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with('\n'));
}

}  // namespace
