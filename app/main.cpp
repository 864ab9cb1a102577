// Start of the zalvora program: --help and --version are answered, and a display that cannot be
// opened is reported, before the application object takes over.
#include <cstdio>
#include <string>

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Zalvora.h"
#include "platform/FontConfigLoader.h"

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
    if (const std::optional<std::string> tried = app::NoDisplay(line, app::ProcessEnvironment(), probe)) {
        std::fprintf(stderr, "%s: no display could be opened: %s\n", program.c_str(), tried->c_str());
        return 1;
    }
    return theApp.WinMain(argc, argv);
}
