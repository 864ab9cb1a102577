// Splitting and quoting command lines by the desktop entry format's rules.
#include "ShellCommandLine.h"

namespace platform {

namespace {

// The splitter and the quoter share this set, so each backslash that one adds the other takes
// away.
bool IsEscapedInQuotes(char c)
{
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;  // a word has begun, even if it is still empty (as "" is)
    bool quoted = false;
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        if (quoted) {
            if (c == '"') {
                // Only the quotes end here, not the word: "a b"c gives the single word a bc.
                quoted = false;
            } else if (c == '\\' && i + 1 < commandLine.size() && IsEscapedInQuotes(commandLine[i + 1])) {
                // Stepping past the escaped character keeps an escaped quote from closing the
                // quotes.
                word += commandLine[++i];
            } else {
                word += c;
            }
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is emptied before the next word.
            word.clear();
            inWord = false;
        } else {
            inWord = true;
            if (c == '"')
                quoted = true;
            else
                word += c;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::string QuoteArgument(const std::string& argument)
{
    // Even an empty argument gets its quotes, since without them the splitter would see no word.
    std::string quoted = "\"";
    for (const char c : argument) {
        if (IsEscapedInQuotes(c))
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace platform
