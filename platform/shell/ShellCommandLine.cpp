// Splitting and quoting command lines by the desktop entry format's rules, and filling in targets.
#include "platform/shell/ShellCommandLine.h"

#include <string_view>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::string_view kQuotedPlaceholder = "\"%1\"";
constexpr std::string_view kBarePlaceholder = "%1";

bool IsEscapedInQuotes(char c)
{
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Where in command the placeholder of the given form begins outside quotes, or npos. Quoted text
// is skipped as SplitCommandLine reads it.
std::size_t FindOutsideQuotes(const std::string& command, std::string_view placeholder)
{
    bool quoted = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else if (c == '\\' && i + 1 < command.size() && IsEscapedInQuotes(command[i + 1]))
                ++i;
        } else if (std::string_view(command).substr(i, placeholder.size()) == placeholder) {
            return i;
        } else if (c == '"') {
            quoted = true;
        }
    }
    return std::string::npos;
}

// One argument in double quotes, so that SplitCommandLine gives it back whole.
std::string QuoteArgument(const std::string& argument)
{
    std::string quoted = "\"";
    for (const char c : argument) {
        if (IsEscapedInQuotes(c))
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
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
                quoted = false;
            } else if (c == '\\' && i + 1 < commandLine.size() && IsEscapedInQuotes(commandLine[i + 1])) {
                word += commandLine[++i];
            } else {
                word += c;
            }
        } else if (IsBlank(c)) {
            if (inWord)
                words.push_back(std::move(word));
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

std::string WriteArgument(const std::string& text)
{
    if (!text.empty() && text.find_first_of(" \t\"") == std::string::npos)
        return text;
    return QuoteArgument(text);
}

std::string WriteCommandText(const std::string& text)
{
    if (text.find('%') == std::string::npos)
        return WriteArgument(text);
    std::string written = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsEscapedInQuotes(c))
            written += '\\';
        written += c;
        if (c == '%' && i + 1 < text.size())
            written += "\"\"";
    }
    written += '"';
    return written;
}

std::string FillPlaceholder(const std::string& command, const std::string& target)
{
    std::size_t at = FindOutsideQuotes(command, kQuotedPlaceholder);
    std::size_t length = kQuotedPlaceholder.size();
    if (at == std::string::npos) {
        at = FindOutsideQuotes(command, kBarePlaceholder);
        length = kBarePlaceholder.size();
    }
    if (at == std::string::npos)
        return command + ' ' + WriteArgument(target);
    std::string filled = command;
    filled.replace(at, length, WriteArgument(target));
    return filled;
}

bool ArgumentsFit(const std::vector<std::size_t>& lengths)
{
    // The environment counts against the same limit, each string with its pointer.
    std::size_t total = 0;
    for (char** variable = environ; *variable != nullptr; ++variable)
        total += std::char_traits<char>::length(*variable) + 1 + sizeof(char*);
    for (const std::size_t length : lengths) {
        if (length >= kMaxArgumentBytes)
            return false;
        total += length + 1 + sizeof(char*);
    }
    const long systemLimit = sysconf(_SC_ARG_MAX);
    return systemLimit <= 0 || total <= static_cast<std::size_t>(systemLimit);
}

}  // namespace platform
