// Command lines as the desktop entry format quotes them: split into arguments, or quote one.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Splits a command line into its program and arguments. Words are separated by unquoted spaces
// and tabs; inside double quotes a backslash escapes ", `, $ and \ and stands for itself before
// any other character. A quote may open in the middle of a word, and an unclosed quote runs to the
// end. Nothing else is interpreted: no variables, globs, pipes or redirections.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// One argument in double quotes, so that SplitCommandLine gives it back whole.
std::string QuoteArgument(const std::string& argument);

}  // namespace platform
