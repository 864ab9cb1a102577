// libFuzzer target of the desktop entry reading: the Exec line's expansion against a reading of
// its rules written apart from the program's, the file's escapes read back, and the look-up of an
// id over folder trees made from the input, with symlinks (in and out of the data folders, and in
// loops), FIFOs and files past the size cap.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/shell/ShellCommandLine.h"
#include "platform/shell/ShellDesktopEntry.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path g_root;     // the fuzzer's own folder
fs::path g_tree;     // the data home of one input's tree, made again for each input
fs::path g_outside;  // a folder beside the data folders, with an entry of its own

void RemoveRoot()
{
    std::error_code ignored;
    fs::remove_all(g_root, ignored);
}

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// The input's fields, separated by zero bytes: exec, target, name, icon, path, file text, id, tree.
constexpr std::size_t kFieldCount = 8;
std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && fields.size() < kFieldCount)
            fields.emplace_back();
        else
            fields.back() += static_cast<char>(data[i]);
    }
    fields.resize(kFieldCount);
    return fields;
}

// ---- The Exec line, read as the desktop entry rules say, in one pass of its own ----

// Splits as the rules quote: blanks part words outside double quotes; in them a backslash keeps
// the next of " ` $ \ literally; a quote may open inside a word and an unclosed one runs to the end.
std::vector<std::string> ReferenceWords(const std::string& line)
{
    std::vector<std::string> words;
    std::optional<std::string> word;
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuotes) {
            const bool escape = c == '\\' && i + 1 < line.size() && std::string_view("\"`$\\").find(line[i + 1]) != std::string_view::npos;
            if (c == '"')
                inQuotes = false;
            else
                *word += escape ? line[++i] : c;
            continue;
        }
        if (c == ' ' || c == '\t') {
            if (word)
                words.push_back(*word);
            word.reset();
            continue;
        }
        if (!word)
            word.emplace();
        if (c == '"')
            inQuotes = true;
        else
            *word += c;
    }
    if (word)
        words.push_back(*word);
    return words;
}

// One expanded argument: its pieces of text with the target's place between them, if it has one.
struct ReferenceArgument {
    std::size_t length = 0;  // without the target
    std::vector<std::string_view> before;  // pieces before the target, or all of them
    std::vector<std::string_view> after;
    bool hasTarget = false;
};

// A code that the rules drop: deprecated, unknown, %i inside a word, or a second target code.
bool Dropped(char code, bool targetTaken)
{
    if (std::string_view("fFuU").find(code) != std::string_view::npos)
        return targetTaken;
    return std::string_view("%ck").find(code) == std::string_view::npos;
}

// The arguments, measured: no piece is copied, so an amplifying line costs nothing here.
std::vector<ReferenceArgument> ReferenceExpansion(const platform::DesktopEntry& entry, const std::vector<std::string>& words)
{
    std::vector<ReferenceArgument> arguments;
    bool targetTaken = false;
    for (const std::string& word : words) {
        if (word == "%i") {
            if (!entry.icon.empty()) {
                arguments.push_back({6, {"--icon"}, {}, false});
                arguments.push_back({entry.icon.size(), {entry.icon}, {}, false});
            }
            continue;
        }
        // A word of dropped codes alone is no argument; anything else, even nothing at all, is one.
        bool onlyDropped = !word.empty();
        bool takenBefore = targetTaken;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (word[i] == '%' && i + 1 < word.size()) {
                const char code = word[++i];
                const bool dropped = Dropped(code, takenBefore);
                if (!dropped && std::string_view("fFuU").find(code) != std::string_view::npos)
                    takenBefore = true;
                onlyDropped = onlyDropped && dropped;
            } else {
                onlyDropped = false;
            }
        }
        if (onlyDropped)
            continue;
        ReferenceArgument argument;
        for (std::size_t i = 0; i < word.size(); ++i) {
            std::string_view piece;
            if (word[i] != '%' || i + 1 == word.size()) {
                piece = std::string_view(word).substr(i, 1);
            } else {
                const char code = word[++i];
                if (std::string_view("fFuU").find(code) != std::string_view::npos) {
                    if (!targetTaken)
                        argument.hasTarget = targetTaken = true;
                    continue;
                }
                if (code == '%')
                    piece = std::string_view(word).substr(i, 1);
                else if (code == 'c')
                    piece = entry.name;
                else if (code == 'k')
                    piece = entry.path;
                else
                    continue;
            }
            argument.length += piece.size();
            (argument.hasTarget ? argument.after : argument.before).push_back(piece);
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

// Whether a program could be given arguments of these lengths: each below the kernel's 32 pages,
// all of them with our environment within the system's limit.
bool FitsTheSystem(const std::vector<ReferenceArgument>& arguments)
{
    std::size_t total = 0;
    for (char** variable = environ; *variable != nullptr; ++variable)
        total += std::string_view(*variable).size() + 1 + sizeof(char*);
    for (const ReferenceArgument& argument : arguments) {
        if (argument.length + 1 > 32 * 4096)
            return false;
        total += argument.length + 1 + sizeof(char*);
    }
    return total <= static_cast<std::size_t>(sysconf(_SC_ARG_MAX));
}

std::vector<std::string> WithTarget(const std::vector<ReferenceArgument>& arguments, const std::string& target)
{
    std::vector<std::string> words;
    bool placed = false;
    for (const ReferenceArgument& argument : arguments) {
        std::string word;
        for (std::string_view piece : argument.before)
            word += piece;
        if (argument.hasTarget)
            word += target;
        for (std::string_view piece : argument.after)
            word += piece;
        placed = placed || argument.hasTarget;
        words.push_back(std::move(word));
    }
    if (!placed)
        words.push_back(target);
    return words;
}

void CheckExpansion(const platform::DesktopEntry& entry, const std::string& target)
{
    const std::vector<std::string> words = ReferenceWords(entry.exec);  // the pieces point into them
    const std::vector<ReferenceArgument> expected = ReferenceExpansion(entry, words);
    const std::optional<std::string> command = platform::RegisteredOpenCommand(entry);
    // Refused exactly when the arguments would not fit, and then before anything that size exists
    // (the run's malloc limit sees to that).
    Check(command.has_value() == FitsTheSystem(expected));
    if (command)
        Check(platform::SplitCommandLine(platform::FillPlaceholder(*command, target)) == WithTarget(expected, target));
}

// ---- The file's escapes ----

std::string Escaped(const std::string& value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\')
            text += "\\\\";
        else if (c == '\n')
            text += "\\n";
        else if (c == '\t')
            text += "\\t";
        else if (c == '\r')
            text += "\\r";
        else if (c == ' ' && (i == 0 || i + 1 == value.size()))
            text += "\\s";
        else
            text += c;
    }
    return text;
}

constexpr const char* kLocale = "ru_RU.UTF-8";

void CheckEscapes(const platform::DesktopEntry& entry, const std::string& otherText)
{
    // A file's text of any shape is read, or refused, in one pass.
    (void)platform::ParseDesktopEntry(otherText, entry.path, kLocale);
    // Behind a byte-order mark, with a name in a language that is not the messages'.
    const std::string text = "\xEF\xBB\xBF[Desktop Entry]\nName[de]=" + Escaped(entry.icon) +
                             "\nName=" + Escaped(entry.name) + "\nIcon=" + Escaped(entry.icon) +
                             "\nExec=" + Escaped(entry.exec) + "\n";
    const std::optional<platform::DesktopEntry> parsed = platform::ParseDesktopEntry(text, entry.path, kLocale);
    Check(parsed && parsed->name == entry.name && parsed->icon == entry.icon && parsed->exec == entry.exec);
}

// ---- The look-up, over a tree the input describes ----

// Names the tree and the ids are made of, so that the fuzzer meets the dashes' readings without
// having to guess file names the kernel compares.
const char* const kNames[] = {"a", "b", "a-b", "b-a", "x.desktop", "a-x.desktop", "b-x.desktop", "a-b-x.desktop"};
const char* const kIdParts[] = {"a", "b", "-", "x.desktop"};

struct Tree {
    std::vector<fs::path> folders;  // where the next entry may go
    std::vector<fs::path> fifos;
    std::vector<std::pair<fs::path, std::uintmax_t>> files;  // with their sizes
    bool hasSymlinks = false;
};

// Each three bytes make one entry: its kind, its name and the folder it goes in; a symlink's target
// or a file's size come from the kind byte's upper bits.
Tree MakeTree(const std::string& spec)
{
    std::error_code ignored;
    fs::remove_all(g_tree, ignored);
    Tree tree;
    tree.folders.push_back(g_tree / "applications");
    fs::create_directories(tree.folders.back());
    for (std::size_t i = 0; i + 2 < spec.size() && i < 3 * 24; i += 3) {
        const auto kind = static_cast<std::uint8_t>(spec[i]);
        const fs::path path = tree.folders[static_cast<std::uint8_t>(spec[i + 2]) % tree.folders.size()] /
                              kNames[static_cast<std::uint8_t>(spec[i + 1]) % std::size(kNames)];
        if (fs::exists(fs::symlink_status(path)))
            continue;
        switch (kind % 4) {
        case 0:
            if (fs::create_directory(path, ignored))
                tree.folders.push_back(path);
            break;
        case 1: {
            // Sizes up to the cap and just past it, made sparse so that a big one costs nothing.
            const std::uintmax_t step = kind >> 2;
            const std::uintmax_t size = step < 32 ? 64 + step * 32768 : platform::kMaxDesktopFileBytes - 32 + step;
            std::ofstream(path) << "[Desktop Entry]\nExec=run %u\n";
            fs::resize_file(path, size, ignored);
            tree.files.emplace_back(path, size);
            break;
        }
        case 2:
            if (mkfifo(path.c_str(), 0600) == 0)
                tree.fifos.push_back(path);
            break;
        case 3: {
            const std::string targets[] = {".", "..", "../..", "a", "b", "x.desktop", "/", g_outside.string(),
                                           (g_outside / "x.desktop").string(), "a-b"};
            fs::create_symlink(targets[(kind >> 2) % std::size(targets)], path, ignored);
            tree.hasSymlinks = true;
            break;
        }
        }
    }
    return tree;
}

std::string Id(const std::string& field)
{
    // A field that begins with 0xFF is taken as it is, any bytes at all; else it picks the parts.
    if (!field.empty() && static_cast<std::uint8_t>(field[0]) == 0xFF)
        return field.substr(1);
    std::string id;
    for (const char c : field)
        id += kIdParts[static_cast<std::uint8_t>(c) % std::size(kIdParts)];
    return id;
}

bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != "..";
}

std::string Real(const fs::path& path)
{
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    return error ? std::string() : real.string();
}

// Whether some reading of the id's dashes (each a dash or a folder) names this file.
bool SomeReadingNames(const std::string& id, const std::string& file)
{
    std::vector<std::size_t> dashes;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (id[i] == '-')
            dashes.push_back(i);
    }
    if (dashes.size() > 12)
        return true;  // too many readings to try them all
    for (std::uint32_t folders = 0; folders < (1u << dashes.size()); ++folders) {
        std::string relative = id;
        for (std::size_t d = 0; d < dashes.size(); ++d) {
            if (folders & (1u << d))
                relative[dashes[d]] = '/';
        }
        bool plain = true;
        for (std::size_t start = 0; start <= relative.size();) {
            const std::size_t end = std::min(relative.find('/', start), relative.size());
            plain = plain && IsPlainName(relative.substr(start, end - start));
            start = end + 1;
        }
        if (plain && Real(g_tree / "applications" / relative) == file)
            return true;
    }
    return false;
}

// The look-up without any of its bounds, for trees without symlinks, where every folder has one
// path and the bounds must change nothing: the whole name first, then each dash as a folder from
// the first on.
std::string UnboundedFind(const fs::path& folder, const std::string& rest)
{
    struct stat status {};
    if (IsPlainName(rest) && lstat((folder / rest).c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return (folder / rest).string();
    for (std::size_t dash = rest.find('-'); dash != std::string::npos; dash = rest.find('-', dash + 1)) {
        const std::string name = rest.substr(0, dash);
        if (!IsPlainName(name) || lstat((folder / name).c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            continue;
        std::string found = UnboundedFind(folder / name, rest.substr(dash + 1));
        if (!found.empty())
            return found;
    }
    return {};
}

void CheckLookup(const std::string& idField, const std::string& spec)
{
    const Tree tree = MakeTree(spec);
    const std::string id = Id(idField);
    const std::string found = platform::FindDesktopFile(id);
    if (!found.empty()) {
        // A regular file inside the data folders, by its real path, that a reading of the id names.
        struct stat status {};
        Check(lstat(found.c_str(), &status) == 0 && S_ISREG(status.st_mode));
        Check(Real(found) == found && found.starts_with(g_tree.string() + "/"));
        Check(SomeReadingNames(id, found));
    }
    if (!tree.hasSymlinks && id.size() <= platform::kMaxDesktopIdLength && id.find_first_of(std::string("/\0", 2)) == std::string::npos)
        Check(found == UnboundedFind(g_tree / "applications", id));
    // FIFOs are refused at once, files by their size.
    for (const fs::path& fifo : tree.fifos)
        Check(!platform::ReadDesktopEntry(fifo.string(), kLocale));
    for (const auto& [file, size] : tree.files)
        Check(platform::ReadDesktopEntry(file.string(), kLocale).has_value() == (size <= platform::kMaxDesktopFileBytes));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/zalvora-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        std::abort();
    g_root = fs::canonical(pattern);
    g_tree = g_root / "home";
    g_outside = g_root / "outside";
    fs::create_directories(g_outside / "d");
    std::ofstream(g_outside / "x.desktop") << "[Desktop Entry]\nExec=outside %u\n";
    setenv("XDG_DATA_HOME", g_tree.c_str(), 1);
    setenv("XDG_DATA_DIRS", (g_root / "none").c_str(), 1);
    std::atexit(RemoveRoot);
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
    CheckExpansion(entry, fields[1]);
    CheckEscapes(entry, fields[5]);
    CheckLookup(fields[6], fields[7]);
    return 0;
}
