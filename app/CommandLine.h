// zalvora's own options, --help and --version, read before the Qt application is made; the rest
// of the command line is Qt's.
#pragma once

#include <string>
#include <string_view>

namespace app {

// What the command line asks of the program, and what its start needs to know of Qt's options.
struct CommandLine {
    bool help = false;     // -h, --help
    bool version = false;  // --version
    std::string display;   // -display's value: the X display of the xcb platform, named when it fails
    std::string valueMissing;  // a Qt option that takes a value, given last without one, as given
};

// Reads the arguments as Qt does: one leading dash is as good as two, and the value that follows
// one of Qt's options is that option's, never an option of ours.
CommandLine ReadCommandLine(int argc, const char* const* argv);

// The program's name in its messages: argv[0] without its folder.
std::string_view ProgramName(const char* argv0);

// The texts of --help and --version, each ending in a newline.
std::string UsageText(std::string_view program);
std::string VersionText();

}  // namespace app
