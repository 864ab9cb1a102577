// Start of the zalvora program: what the process needs is made sure of, --help and --version are
// answered, and what cannot start is refused in one line, before the application object takes over.
#include <cstdio>
#include <string>

#include "CommandLine.h"
#include "StartConditions.h"
#include "StartWatch.h"
#include "Zalvora.h"
#include "platform/look/FontConfigLoader.h"

namespace {

// A text for stdout; a stdout that cannot take it fails the program.
int Print(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// In English, as the terminal's other messages (Qt's, the shell's) are; the window speaks Russian.
int Refuse(const std::string& program, const std::string& why)
{
    std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Before anything opens a file: a closed descriptor 2 would take the display's connection,
    // and Qt's first warning would be written into it.
    if (!app::OpenStandardDescriptors())
        return 1;
    app::TakeEarlierStart();
    const std::string program(app::ProgramName(argv[0]));
    if (const auto refusal = app::RaiseOpenFileLimit())
        return Refuse(program, *refusal);
    const app::CommandLine line = app::ReadCommandLine(argc, argv);
    if (line.help)
        return Print(app::UsageText(program));
    if (line.version)
        return Print(app::VersionText());
    if (!line.valueMissing.empty())
        return Refuse(program, "the option " + line.valueMissing + " needs a value");
    if (const auto refusal = app::CheckScaleFactors())
        return Refuse(program, *refusal);
    // The fonts are read while the display is connected to.
    platform::StartLoadingFontConfig();
    return theApp.WinMain(argc, argv);
}
