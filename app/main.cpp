// Start of the zalvora program: --help and --version are answered, and a display that cannot be
// opened is reported, before the application object takes over.
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Zalvora.h"
#include "platform/look/FontConfigLoader.h"

namespace {

// A text for stdout; a stdout that cannot take it fails the program.
int Print(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const app::CommandLine line = app::ReadCommandLine(argc, argv);
    const std::string program(app::ProgramName(argv[0]));
    if (line.help)
        return Print(app::UsageText(program));
    if (line.version)
        return Print(app::VersionText());
    // The fonts are read while the display is looked for and connected to.
    platform::StartLoadingFontConfig();
    // The probe lives as long as the program, holding the display it found open.
    app::SystemDisplayProbe probe;
    // In English, as the terminal's other messages (Qt's, the shell's) are; the window speaks Russian.
    const app::DisplayChoice choice = app::ChooseDisplay(line, app::ProcessEnvironment(), probe);
    if (choice.failure) {
        std::fprintf(stderr, "%s: no display could be opened: %s\n", program.c_str(), choice.failure->c_str());
        return 1;
    }
    // Qt is told to start from the platform that answered: left to its own order, it would try a
    // silent display again, and wait on it for ever. The last -platform given is the one Qt takes.
    std::vector<char*> arguments(argv, argv + argc);
    std::string platformOption = "-platform";
    std::string platforms = choice.platforms;
    if (!platforms.empty()) {
        arguments.push_back(platformOption.data());
        arguments.push_back(platforms.data());
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    return theApp.WinMain(count, arguments.data());
}
