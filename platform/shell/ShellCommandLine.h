// Command lines as the desktop entry format quotes them: split into arguments, quote one, and put
// a target in place of a registered command's placeholder.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// The target's placeholder in a registered open command, bare or in quotes of its own ("%1").
inline constexpr const char* kTargetPlaceholder = "%1";

// Splits a command line into its program and arguments. Words are separated by unquoted spaces
// and tabs; inside double quotes a backslash escapes ", `, $ and \ and stands for itself before
// any other character. A quote may open in the middle of a word, and an unclosed quote runs to the
// end. Nothing else is interpreted: no variables, globs, pipes or redirections.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// Text written so that SplitCommandLine reads it back as it is, as a whole word or as a part of
// one: bare when it is not empty and holds no blank or quote, otherwise in quotes.
std::string WriteArgument(const std::string& text);

// Text of a registered command written as WriteArgument does, except that a percent sign puts it
// in quotes and ends them ("100%""1"): no part of it then reads as the placeholder, bare or quoted.
std::string WriteCommandText(const std::string& text);

// The registered command with the target in the placeholder's place: a quoted "%1" if the command
// has one, else the first bare %1; both only outside any other quotes, so a literal %1 in quotes
// is never taken for it. A command without a placeholder gets one space and the target appended.
// The target is written with WriteArgument: it stays one argument, or one part of its word,
// whatever it holds.
std::string FillPlaceholder(const std::string& command, const std::string& target);

// The kernel's limit on one argument of a new program (MAX_ARG_STRLEN, 32 pages), with its
// terminating zero.
inline constexpr std::size_t kMaxArgumentBytes = 32 * 4096;

// Whether a program given arguments of these lengths would start, as far as their size goes:
// each within the kernel's limit, and all of them with the environment it inherits from us within
// the system's (sysconf(_SC_ARG_MAX)); past either, starting it fails with E2BIG.
bool ArgumentsFit(const std::vector<std::size_t>& lengths);

}  // namespace platform
