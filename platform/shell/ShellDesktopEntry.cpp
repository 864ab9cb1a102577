// Finding and reading desktop entries, and turning an Exec line into a registered open command.
#include "platform/shell/ShellDesktopEntry.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/shell/ShellCommandLine.h"

namespace platform {

namespace {

// A part of an id that may name a file or folder of its own: not empty, not "." or "..".
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != "..";
}

// The real path of a folder, or empty when it cannot be resolved.
std::string RealPath(const std::string& path)
{
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return {};
    std::string real(resolved);
    std::free(resolved);
    return real;
}

// One look-up of an id below the applications folders. A dash may stand for a folder, so a
// folder tree can offer a reading of the id for every subset of its dashes; entering each real
// folder once keeps the work to the folders there are times the names tried in each.
class Lookup {
public:
    explicit Lookup(std::vector<std::string> dataFolders)
        : m_dataFolders(std::move(dataFolders))
    {
    }

    // Marks a folder of the search's own as entered, and gives its real path; empty when it
    // cannot be entered or already was.
    std::string EnterRoot(const std::string& folder)
    {
        std::string real = RealPath(folder);
        struct stat status {};
        if (real.empty() || stat(real.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || !Enter(status))
            return {};
        // The folder counts as a data folder itself, wherever it leads.
        m_dataFolders.push_back(real);
        return real;
    }

    // The regular file that rest names below folder (a real path), or empty.
    std::string FindBelow(const std::string& folder, const std::string& rest)
    {
        struct stat status {};
        if (IsPlainName(rest)) {
            std::string file = Resolve(folder, rest, status);
            if (!file.empty() && S_ISREG(status.st_mode))
                return file;
        }
        for (std::size_t dash = rest.find('-'); dash != std::string::npos; dash = rest.find('-', dash + 1)) {
            const std::string name = rest.substr(0, dash);
            if (!IsPlainName(name))
                continue;
            const std::string subfolder = Resolve(folder, name, status);
            if (subfolder.empty() || !S_ISDIR(status.st_mode) || !Enter(status))
                continue;
            std::string found = FindBelow(subfolder, rest.substr(dash + 1));
            if (!found.empty())
                return found;
        }
        return {};
    }

private:
    bool Enter(const struct stat& folder)
    {
        return m_entered.insert({folder.st_dev, folder.st_ino}).second;
    }

    bool Inside(const std::string& real) const
    {
        for (const std::string& folder : m_dataFolders) {
            if (folder == "/" || real == folder || (real.starts_with(folder) && real[folder.size()] == '/'))
                return true;
        }
        return false;
    }

    // The real path of name in folder and its status, or empty: when it does not exist, when it is
    // a symlink that leads outside the data folders, or when the search has looked at enough.
    std::string Resolve(const std::string& folder, const std::string& name, struct stat& status)
    {
        if (++m_steps > kMaxLookupSteps)
            return {};
        std::string path = folder + '/' + name;
        if (lstat(path.c_str(), &status) != 0)
            return {};
        if (!S_ISLNK(status.st_mode))
            return path;
        std::string real = RealPath(path);
        if (real.empty() || !Inside(real) || stat(real.c_str(), &status) != 0)
            return {};
        return real;
    }

    std::vector<std::string> m_dataFolders;
    std::set<std::pair<dev_t, ino_t>> m_entered;
    std::size_t m_steps = 0;
};

// The real paths of the XDG data directories that exist.
std::vector<std::string> DataFolders()
{
    std::vector<std::string> folders;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        std::string real = RealPath(QFile::encodeName(folder).toStdString());
        if (!real.empty())
            folders.push_back(std::move(real));
    }
    return folders;
}

// The desktop entry format's escapes of a string value.
std::string Unescape(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's': text += ' '; break;
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        case '\\': text += '\\'; break;
        default:  // not a string escape: the quoting rules of Exec read it later
            text += '\\';
            text += value[i];
            break;
        }
    }
    return text;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Appends literal text to the word's last piece, or as a new piece after the target.
void AppendText(ExecWord& word, std::string_view text)
{
    if (word.empty() || word.back().isTarget)
        word.push_back({false, std::string(text)});
    else
        word.back().text += text;
}

// Walks the Exec line's arguments as ExpandExecLine reads them. Without words it only measures:
// the length of each argument it would give goes to lengths, so that a line whose codes multiply
// its size is refused before anything of that size exists.
void Expand(const DesktopEntry& entry, std::vector<ExecWord>* words, std::vector<std::size_t>& lengths)
{
    bool targetPlaced = false;
    for (const std::string& argument : SplitCommandLine(entry.exec)) {
        if (argument == "%i") {
            if (!entry.icon.empty()) {
                lengths.push_back(std::string_view("--icon").size());
                lengths.push_back(entry.icon.size());
                if (words != nullptr) {
                    words->push_back({{false, "--icon"}});
                    words->push_back({{false, entry.icon}});
                }
            }
            continue;
        }
        ExecWord word;
        std::size_t length = 0;
        bool empty = true;     // nothing, not even an empty piece, has been put in it
        bool dropped = false;  // a code was dropped from it
        const auto text = [&](std::string_view piece) {
            length += piece.size();
            empty = false;
            if (words != nullptr)
                AppendText(word, piece);
        };
        for (std::size_t i = 0; i < argument.size(); ++i) {
            if (argument[i] != '%' || i + 1 == argument.size()) {
                text(std::string_view(argument).substr(i, 1));
                continue;
            }
            switch (argument[++i]) {
            case 'f': case 'F': case 'u': case 'U':
                if (targetPlaced) {
                    dropped = true;
                } else {
                    empty = false;
                    if (words != nullptr)
                        word.push_back({true, {}});
                    targetPlaced = true;
                }
                break;
            case '%': text("%"); break;
            case 'c': text(entry.name); break;
            case 'k': text(entry.path); break;
            default:  // %i inside a word, the deprecated %d, %D, %n, %N, %v, %m, and invalid codes
                dropped = true;
                break;
            }
        }
        if (empty && !argument.empty() && dropped)
            continue;
        lengths.push_back(length);
        if (words == nullptr)
            continue;
        if (word.empty())
            word.push_back({false, {}});  // an empty argument ("") stays one
        words->push_back(std::move(word));
    }
}

}  // namespace

std::string FindDesktopFile(const std::string& desktopId)
{
    // A file name holds neither a '/' nor a zero byte.
    const std::string notInAName("/\0", 2);
    if (desktopId.empty() || desktopId.size() > kMaxDesktopIdLength
        || desktopId.find_first_of(notInAName) != std::string::npos)
        return {};
    Lookup lookup(DataFolders());
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const std::string root = lookup.EnterRoot(QFile::encodeName(folder).toStdString());
        if (root.empty())
            continue;
        std::string found = lookup.FindBelow(root, desktopId);
        if (!found.empty())
            return found;
    }
    return {};
}

std::optional<DesktopEntry> ReadDesktopEntry(const std::string& path)
{
    // Opened without waiting and checked on the descriptor, so that what is read is what was
    // checked, whatever is renamed over the path meanwhile.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status {};
    std::string text;
    bool readWhole = fstat(file, &status) == 0 && S_ISREG(status.st_mode)
                  && static_cast<std::uintmax_t>(status.st_size) <= kMaxDesktopFileBytes;
    if (readWhole) {
        // One byte more than the file held when checked tells a file that grew since: refused.
        text.resize(static_cast<std::size_t>(status.st_size) + 1);
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = read(file, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                readWhole = n == 0;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        readWhole = readWhole && got < text.size();
        text.resize(got);
    }
    close(file);
    if (!readWhole)
        return std::nullopt;
    return ParseDesktopEntry(text, path);
}

std::optional<DesktopEntry> ParseDesktopEntry(const std::string& text, const std::string& path)
{
    DesktopEntry entry;
    entry.path = path;
    bool inGroup = false;
    bool sawGroup = false;
    // The lines are looked at in place: only the values kept are copied.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trim(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            inGroup = line == "[Desktop Entry]";
            sawGroup = sawGroup || inGroup;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inGroup || equals == std::string::npos)
            continue;
        const std::string_view key = Trim(line.substr(0, equals));
        std::string* value = key == "Name" ? &entry.name : key == "Icon" ? &entry.icon : key == "Exec" ? &entry.exec : nullptr;
        if (value != nullptr)
            *value = Unescape(Trim(line.substr(equals + 1)));
    }
    if (!sawGroup)
        return std::nullopt;
    return entry;
}

std::optional<std::vector<ExecWord>> ExpandExecLine(const DesktopEntry& entry)
{
    std::vector<std::size_t> lengths;
    Expand(entry, nullptr, lengths);
    if (!ArgumentsFit(lengths))
        return std::nullopt;
    std::vector<ExecWord> words;
    lengths.clear();
    Expand(entry, &words, lengths);
    return words;
}

std::optional<std::string> RegisteredOpenCommand(const DesktopEntry& entry)
{
    const std::optional<std::vector<ExecWord>> words = ExpandExecLine(entry);
    if (!words)
        return std::nullopt;
    std::string command;
    for (const ExecWord& word : *words) {
        if (!command.empty())
            command += ' ';
        for (const ExecPiece& piece : word)
            command += piece.isTarget ? std::string(kTargetPlaceholder) : WriteCommandText(piece.text);
    }
    return command;
}

}  // namespace platform
