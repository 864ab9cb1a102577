// The desktop's application entries (.desktop files): finding one, reading it, and its Exec line
// written as the command that the registry's open key holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The longest desktop file id looked up; a longer one names no entry. Ids are file names, with
// their folders written as dashes, so real ones are far shorter.
inline constexpr std::size_t kMaxDesktopIdLength = 1024;
// The largest file read as an entry; a larger one is not an application's entry.
inline constexpr std::size_t kMaxDesktopFileBytes = 1 << 20;

// The keys of an entry's [Desktop Entry] group that opening a target needs, unescaped; the name
// in the language of the messages where the entry has one for it.
struct DesktopEntry {
    std::string path;
    std::string name;
    std::string icon;
    std::string exec;
    std::string type;
    std::string tryExec;
    bool hidden = false;
    bool terminal = false;
};

// Where desktop entries are looked for: the applications folders, the user's first, and the XDG
// data directories that a symlink below them may lead into.
struct DesktopFolders {
    std::vector<std::string> applications;
    std::vector<std::string> data;
};

// The folders as the environment names them now; cheap, so that a look-up elsewhere is handed
// what the window's thread saw.
DesktopFolders CurrentDesktopFolders();

// The language the messages are in (LC_ALL, else LC_MESSAGES, else LANG), as a locale name
// "lang_COUNTRY.ENCODING@MODIFIER" with any of its parts missing; empty for none.
std::string MessagesLocale();

// The file of a desktop file id ("firefox-esr.desktop") in the applications folders, the user's
// first, with every symlink on the way resolved; empty when there is none. A dash of the id may
// stand for a folder ("kde-foo.desktop" is also "kde/foo.desktop"), read only into folders that
// exist. Whatever the folders hold, the work stays bounded, in what each name costs as much as in
// how many are read: each name is looked at relative to its open folder, never by a path from the
// root; each real folder (by device and inode) is entered at most once and each symlink's target
// resolved once; a symlink that resolves outside the data directories is refused; and the look-up
// gives up after kMaxLookupSteps names, kMaxLookupCalls system calls or kLookupBudgetMs.
std::string FindDesktopFile(const std::string& desktopId, const DesktopFolders& folders);
// The same in the folders the environment names now.
std::string FindDesktopFile(const std::string& desktopId);
inline constexpr std::size_t kMaxLookupSteps = 1 << 16;
inline constexpr std::size_t kMaxLookupCalls = 1 << 19;
inline constexpr int kLookupBudgetMs = 1000;

// Reads an entry, its name in the language of locale (a locale name as MessagesLocale gives);
// nothing when the file cannot be read, is not a regular file (checked on the open file, which is
// opened without waiting: a FIFO swapped in is refused at once), is a symlink, is larger than
// kMaxDesktopFileBytes, or has no [Desktop Entry] group. A byte-order mark at its start is no part
// of its text.
std::optional<DesktopEntry> ReadDesktopEntry(const std::string& path, const std::string& locale);
// The same from the file's text, read from path.
std::optional<DesktopEntry> ParseDesktopEntry(const std::string& text, const std::string& path,
                                              const std::string& locale);

// One argument of an expanded Exec line: literal text, and the target wherever the line's
// field code for it stood.
struct ExecPiece {
    bool isTarget = false;
    std::string text;
    friend bool operator==(const ExecPiece&, const ExecPiece&) = default;
};
using ExecWord = std::vector<ExecPiece>;

// The Exec line split into its arguments by the format's quoting rules with its field codes
// expanded: the first of %u, %U, %f and %F becomes the target (inside a word too) and any later
// one is dropped, %% is a percent sign, %i the two arguments "--icon" and the icon (none without
// one), %c the name, %k the entry's path; deprecated and unknown codes are dropped, and an
// argument that held nothing else with them. Nothing, before anything is built, when the expanded
// arguments would not fit the system's limits on a program's arguments (ArgumentsFit).
std::optional<std::vector<ExecWord>> ExpandExecLine(const DesktopEntry& entry);

// The expanded Exec line as a registered open command: its arguments written back as one command
// line (WriteCommandText), with the placeholder %1 bare where the target goes, so that filling it
// in (FillPlaceholder) and splitting gives exactly the expanded arguments. Nothing when the
// expansion gives nothing.
std::optional<std::string> RegisteredOpenCommand(const DesktopEntry& entry);

}  // namespace platform
