// Splitting and quoting command lines as the desktop entry format does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shell/ShellCommandLine.h"

namespace {

using platform::SplitCommandLine;
using platform::WriteArgument;
using Words = std::vector<std::string>;

// The name becomes the end of the test's name, so it has to be unique and made of letters, digits
// and underscores.
struct SplitCase {
    const char* name;
    std::string line;
    Words words;
};

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, GivesTheWords)
{
    EXPECT_EQ(SplitCommandLine(GetParam().line), GetParam().words);
}

// Quotes group text but do not end a word: --name="a b"c gives the single word --name=a bc. Inside
// quotes a backslash goes away only before the characters it can escape, so "c\d" keeps its own,
// and outside quotes it is plain text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    ::testing::Values(
        SplitCase{"Empty", "", {}},
        SplitCase{"OnlyBlanks", " \t  ", {}},
        SplitCase{"RunsOfBlanksSeparateOnce", "  browser   --new  \thttps://example.org ", {"browser", "--new", "https://example.org"}},
        SplitCase{"QuotedSpacesStayInTheWord", "\"/opt/My Browser/run\" \"a b\"", {"/opt/My Browser/run", "a b"}},
        SplitCase{"EscapesInsideQuotes", R"("a\"b" "\`\$\\" "c\d")", {"a\"b", "`$\\", "c\\d"}},
        SplitCase{"EmptyQuotesAreAnEmptyWord", "run \"\" x", {"run", "", "x"}},
        SplitCase{"QuoteOpeningMidWordJoins", "run --name=\"a b\"c", {"run", "--name=a bc"}},
        SplitCase{"UnclosedQuoteRunsToTheEnd", "run \"a b", {"run", "a b"}},
        SplitCase{"ShellSyntaxIsPlainText", "run a;b | c $(d) `e` > f & *", {"run", "a;b", "|", "c", "$(d)", "`e`", ">", "f", "&", "*"}},
        SplitCase{"BackslashOutsideQuotesIsLiteral", R"(run C:\x a\ b)", {"run", "C:\\x", "a\\", "b"}},
        SplitCase{"MultibyteTextPassesThrough", "run \"Зальвора игра\"", {"run", "Зальвора игра"}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// A round trip: whatever form WriteArgument chooses, splitting has to give the same words in the
// same number. An argument that ends in a backslash and needs quotes is the hard one, as a bare
// backslash there would escape the closing quote.
TEST(WriteArgumentTest, SplitGivesEveryWrittenArgumentBackWhole)
{
    // Bare where it can be; in quotes, with ", `, $ and \ escaped, where it is empty or holds a blank or a quote.
    const Words arguments = {"", "plain", "two words", "q\"uote", "back\\slash\\", "back \\ slash\\", "$HOME `id`",
                             "tab\there"};
    // A program name stands first, as in a real command line, and has to come back as the first
    // word.
    std::string line = "program";
    for (const std::string& argument : arguments)
        line += " " + WriteArgument(argument);
    Words expected = {"program"};
    expected.insert(expected.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(SplitCommandLine(line), expected);
}

}  // namespace
