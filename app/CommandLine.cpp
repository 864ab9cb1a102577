// zalvora's own options and their texts.
#include "CommandLine.h"

#include <array>

#include "res/Resources.h"
#include "res/templates/AboutTexts.h"

namespace app {

namespace {

// Qt's options that take the next argument as their value, by the name Qt gives them.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue{
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-geometry", "-qwindowtitle", "-title",
    "-qwindowicon", "-icon", "-session", "-style",
    "-stylesheet", "-display", "-name", "-visual",
};

bool TakesValue(std::string_view option)
{
    for (std::string_view name : kQtOptionsWithValue) {
        if (option == name)
            return true;
    }
    return false;
}

std::string VersionNumber(const int (&parts)[4], int count)
{
    std::string number;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            number += '.';
        number += std::to_string(parts[i]);
    }
    return number;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // Qt reads "--platform" as "-platform", and so does the program.
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument == "-h" || argument == "-help") {
            line.help = true;
        } else if (argument == "-version") {
            line.version = true;
        } else if (TakesValue(argument)) {
            if (++i == argc)
                line.valueMissing = argv[i - 1];
            else if (argument == "-display")
                line.display = argv[i];
        }
    }
    return line;
}

std::string_view ProgramName(const char* argv0)
{
    std::string_view path = argv0 != nullptr ? argv0 : "";
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string UsageText(std::string_view program)
{
    std::string text = "Usage: ";
    text += program;
    text += " [options]\n";
    text += about::kTitle;
    text += ": a property-trading board game of the computer industry, in one window.\n"
            "\n"
            "  -h, --help     show this help and exit\n"
            "  --version      show the version and exit\n"
            "\n"
            "Qt's options work as in any Qt program: -platform, -display, -style,\n"
            "-qwindowgeometry and the others.\n";
    return text;
}

std::string VersionText()
{
    // The name and the version as the About box gives them, then the build's full number.
    const res::VersionInfo& version = res::Version();
    return std::string(about::kTitle) + ' ' + VersionNumber(version.fileVersion, 2) + '\n' + ZALVORA_EXECUTABLE +
           ' ' + VersionNumber(version.fileVersion, 4) + '\n';
}

}  // namespace app
