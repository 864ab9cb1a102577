// libFuzzer target of the desktop entry reading: the file's groups and keys, the lookup of an id,
// and the Exec line's expansion, which must reach the program as exactly the expanded arguments.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ShellCommandLine.h"
#include "platform/ShellDesktopEntry.h"

namespace {

namespace fs = std::filesystem;

fs::path g_root;  // the data home of the lookups, with its applications folder

// The folders and entries the ids are looked up among: dashes that are folders, and ones that are not.
const char* const kTree[] = {"a/b/c.desktop", "a-b/c.desktop", "a/b-c.desktop", "x.desktop", "a/x-y.desktop"};

void RemoveTree()
{
    std::error_code ignored;
    fs::remove_all(g_root, ignored);
}

// The input's fields, separated by zero bytes: exec, target, name, icon, path, file text, id.
std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && fields.size() < 7)
            fields.emplace_back();
        else
            fields.back() += static_cast<char>(data[i]);
    }
    fields.resize(7);
    return fields;
}

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// The expanded arguments with the target put in, and put last when the line has no code for it.
std::vector<std::string> WithTarget(const std::vector<platform::ExecWord>& words, const std::string& target)
{
    std::vector<std::string> arguments;
    bool placed = false;
    for (const platform::ExecWord& word : words) {
        std::string argument;
        for (const platform::ExecPiece& piece : word) {
            argument += piece.isTarget ? target : piece.text;
            placed = placed || piece.isTarget;
        }
        arguments.push_back(argument);
    }
    if (!placed)
        arguments.push_back(target);
    return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/zalvora-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        std::abort();
    g_root = pattern;
    for (const char* file : kTree) {
        const fs::path path = g_root / "applications" / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "[Desktop Entry]\n";
    }
    setenv("XDG_DATA_HOME", g_root.c_str(), 1);
    setenv("XDG_DATA_DIRS", (g_root / "none").c_str(), 1);
    std::atexit(RemoveTree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> fields = Fields(data, size);
    platform::DesktopEntry entry;
    entry.exec = fields[0];
    entry.name = fields[2];
    entry.icon = fields[3];
    entry.path = fields[4];
    const std::string& target = fields[1];

    // Writing the line as a registered command, filling in the target and splitting it again
    // gives the expanded arguments, whatever the line and the target hold.
    const std::vector<std::string> arguments =
        platform::SplitCommandLine(platform::FillPlaceholder(platform::RegisteredOpenCommand(entry), target));
    Check(arguments == WithTarget(platform::ExpandExecLine(entry), target));

    // A file's text of any shape is read, or refused, in one pass.
    if (const auto parsed = platform::ParseDesktopEntry(fields[5], entry.path))
        Check(parsed->path == entry.path);

    // An id names an entry only as its path below the applications folder, folders as dashes.
    const std::string found = platform::FindDesktopFile(fields[6]);
    if (!found.empty()) {
        std::string id = fs::path(found).lexically_relative(g_root / "applications").string();
        for (char& c : id) {
            if (c == '/')
                c = '-';
        }
        Check(id == fields[6] && fs::is_regular_file(found));
    }
    return 0;
}
