// Finding and reading desktop entries, and turning an Exec line into a registered open command.
#include "platform/shell/ShellDesktopEntry.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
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

// An open descriptor, closed with the object.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    Descriptor(Descriptor&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// A folder the look-up is in: open, so that names in it are looked at from it, and its real path.
struct OpenFolder {
    Descriptor fd;
    std::string real;
};

using FileKey = std::pair<dev_t, ino_t>;

FileKey KeyOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino};
}

// One look-up of an id below the applications folders. A dash may stand for a folder, so a
// folder tree can offer a reading of the id for every subset of its dashes; entering each real
// folder once keeps the work to the folders there are times the names tried in each, and each
// name costs a few system calls, whatever the depth: it is looked at from its open folder, and
// where a symlink leads is asked of the kernel for the opened target, once for each target.
class Lookup {
public:
    explicit Lookup(const std::vector<std::string>& dataFolders)
    {
        m_clock.start();
        for (const std::string& folder : dataFolders) {
            if (!Spend(1))
                break;
            std::string real = RealPath(folder);
            if (!real.empty())
                m_dataFolders.push_back(std::move(real));
        }
    }

    // Opens a folder of the search's own and marks it entered; false when it cannot be entered or
    // already was.
    bool EnterRoot(const std::string& folder, OpenFolder& root)
    {
        if (!Spend(3))
            return false;
        std::string real = RealPath(folder);
        if (real.empty())
            return false;
        Descriptor fd(open(real.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat status {};
        if (fd.Get() < 0 || fstat(fd.Get(), &status) != 0 || !Enter(status))
            return false;
        // The folder counts as a data folder itself, wherever it leads.
        m_dataFolders.push_back(real);
        root = {std::move(fd), std::move(real)};
        return true;
    }

    // The regular file that rest names below folder, by its real path, or empty.
    std::string FindBelow(const OpenFolder& folder, const std::string& rest)
    {
        struct stat status {};
        if (IsPlainName(rest)) {
            std::string file = Resolve(folder, rest, status, nullptr);
            if (!file.empty() && S_ISREG(status.st_mode))
                return file;
        }
        for (std::size_t dash = rest.find('-'); dash != std::string::npos && !m_exhausted;
             dash = rest.find('-', dash + 1)) {
            const std::string name = rest.substr(0, dash);
            if (!IsPlainName(name))
                continue;
            OpenFolder subfolder;
            subfolder.real = Resolve(folder, name, status, &subfolder.fd);
            if (subfolder.real.empty() || subfolder.fd.Get() < 0)
                continue;
            std::string found = FindBelow(subfolder, rest.substr(dash + 1));
            if (!found.empty())
                return found;
        }
        return {};
    }

private:
    // Counts system calls about to be made against the budget; false once it is spent, in calls
    // or in time, and from then on.
    bool Spend(std::size_t calls)
    {
        m_calls += calls;
        if (m_calls > kMaxLookupCalls || m_clock.hasExpired(kLookupBudgetMs))
            m_exhausted = true;
        return !m_exhausted;
    }

    bool Enter(const struct stat& folder)
    {
        return m_entered.insert(KeyOf(folder)).second;
    }

    bool Inside(const std::string& real) const
    {
        for (const std::string& folder : m_dataFolders) {
            if (folder == "/" || real == folder || (real.starts_with(folder) && real[folder.size()] == '/'))
                return true;
        }
        return false;
    }

    // The real path of what the open descriptor refers to, as the kernel names it; empty when it
    // cannot say.
    static std::string PathOf(int fd)
    {
        char link[32];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        std::string path(PATH_MAX, '\0');
        const ssize_t length = readlink(link, path.data(), path.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= path.size() || path[0] != '/')
            return {};
        path.resize(static_cast<std::size_t>(length));
        return path;
    }

    // The real path of name in folder and its status, or empty: when it does not exist, when it is
    // a symlink that leads outside the data folders, or when the search has looked at enough.
    // With enter given, a folder not entered before is opened into it and marked entered; any
    // other name leaves it closed.
    std::string Resolve(const OpenFolder& folder, const std::string& name, struct stat& status, Descriptor* enter)
    {
        if (++m_steps > kMaxLookupSteps || !Spend(1))
            return {};
        if (fstatat(folder.fd.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return {};
        const bool link = S_ISLNK(status.st_mode);
        if (!link) {
            if (S_ISDIR(status.st_mode) && enter != nullptr && !OpenFolderAt(folder, name, O_NOFOLLOW, status, *enter))
                return {};
            return (folder.real == "/" ? "" : folder.real) + '/' + name;
        }
        // The kernel follows the link, within its own bound on links in a row.
        if (!Spend(2))
            return {};
        Descriptor target(openat(folder.fd.Get(), name.c_str(), O_PATH | O_CLOEXEC));
        if (target.Get() < 0 || fstat(target.Get(), &status) != 0)
            return {};
        auto known = m_targets.find(KeyOf(status));
        if (known == m_targets.end()) {
            if (!Spend(1))
                return {};
            std::string real = PathOf(target.Get());
            if (real.empty() && Spend(PATH_MAX / 2))  // no /proc: the long way, counted as such
                real = RealPath((folder.real == "/" ? "" : folder.real) + '/' + name);
            known = m_targets.emplace(KeyOf(status), std::move(real)).first;
        }
        if (known->second.empty() || !Inside(known->second))
            return {};
        if (S_ISDIR(status.st_mode) && enter != nullptr) {
            if (!Enter(status))
                return {};
            *enter = std::move(target);
        }
        return known->second;
    }

    // Opens the folder name in folder into fd and marks it entered, when it is still the one whose
    // status was read and was not entered before.
    bool OpenFolderAt(const OpenFolder& folder, const std::string& name, int flags, const struct stat& status,
                      Descriptor& fd)
    {
        if (!Spend(2))
            return false;
        Descriptor opened(openat(folder.fd.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC | flags));
        struct stat now {};
        if (opened.Get() < 0 || fstat(opened.Get(), &now) != 0 || KeyOf(now) != KeyOf(status) || !Enter(now))
            return false;
        fd = std::move(opened);
        return true;
    }

    std::vector<std::string> m_dataFolders;
    std::set<FileKey> m_entered;
    // Where each symlink target met so far is, empty for one whose path the kernel could not give.
    std::map<FileKey, std::string> m_targets;
    std::size_t m_steps = 0;
    std::size_t m_calls = 0;
    bool m_exhausted = false;
    QElapsedTimer m_clock;
};

// The folders of a list of Qt's, as the system names them.
std::vector<std::string> Encoded(const QStringList& folders)
{
    std::vector<std::string> encoded;
    for (const QString& folder : folders)
        encoded.push_back(QFile::encodeName(folder).toStdString());
    return encoded;
}

// The part of a locale name before the first of the characters given, and whether there was one.
std::string_view Before(std::string_view text, std::string_view ends)
{
    return text.substr(0, std::min(text.find_first_of(ends), text.size()));
}

// How well the locale of a key's brackets matches the messages' locale, as the desktop entry
// rules rank them: lang_COUNTRY@MODIFIER, lang_COUNTRY, lang@MODIFIER, lang (4 down to 1); 0 when
// it does not match. The messages' encoding plays no part.
int LocaleRank(std::string_view keyLocale, std::string_view locale)
{
    const std::size_t at = locale.find('@');
    const std::string_view modifier = at == std::string_view::npos ? std::string_view() : locale.substr(at + 1);
    const std::string_view langCountry = Before(locale, ".@");
    const std::string_view lang = Before(langCountry, "_");
    const bool hasCountry = langCountry.size() > lang.size();
    if (lang.empty() || lang == "C" || lang == "POSIX")
        return 0;
    const auto with = [](std::string_view a, std::string_view b) { return std::string(a) + '@' + std::string(b); };
    if (hasCountry && !modifier.empty() && keyLocale == with(langCountry, modifier))
        return 4;
    if (hasCountry && keyLocale == langCountry)
        return 3;
    if (!modifier.empty() && keyLocale == with(lang, modifier))
        return 2;
    return keyLocale == lang ? 1 : 0;
}

bool IsTrue(std::string_view value)
{
    return value == "true" || value == "1";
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

DesktopFolders CurrentDesktopFolders()
{
    return {Encoded(QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)),
            Encoded(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))};
}

std::string MessagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value.toStdString();
    }
    return {};
}

std::string FindDesktopFile(const std::string& desktopId, const DesktopFolders& folders)
{
    // A file name holds neither a '/' nor a zero byte.
    const std::string notInAName("/\0", 2);
    if (desktopId.empty() || desktopId.size() > kMaxDesktopIdLength
        || desktopId.find_first_of(notInAName) != std::string::npos)
        return {};
    Lookup lookup(folders.data);
    for (const std::string& folder : folders.applications) {
        OpenFolder root;
        if (!lookup.EnterRoot(folder, root))
            continue;
        std::string found = lookup.FindBelow(root, desktopId);
        if (!found.empty())
            return found;
    }
    return {};
}

std::string FindDesktopFile(const std::string& desktopId)
{
    return FindDesktopFile(desktopId, CurrentDesktopFolders());
}

std::optional<DesktopEntry> ReadDesktopEntry(const std::string& path, const std::string& locale)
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
    return ParseDesktopEntry(text, path, locale);
}

std::optional<DesktopEntry> ParseDesktopEntry(const std::string& text, const std::string& path,
                                              const std::string& locale)
{
    DesktopEntry entry;
    entry.path = path;
    bool inGroup = false;
    bool sawGroup = false;
    int nameRank = -1;  // of the name taken so far: 0 the plain Name, above it a localised one
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::size_t begin = std::string_view(text).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    // The lines are looked at in place: only the values kept are copied.
    for (std::size_t start = begin; start < text.size();) {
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
        const std::string_view raw = Trim(line.substr(equals + 1));
        if (key.starts_with("Name[") && key.ends_with("]")) {
            const int rank = LocaleRank(key.substr(5, key.size() - 6), locale);
            if (rank > 0 && rank > nameRank) {
                entry.name = Unescape(raw);
                nameRank = rank;
            }
            continue;
        }
        if (key == "Name") {
            if (nameRank <= 0) {
                entry.name = Unescape(raw);
                nameRank = 0;
            }
            continue;
        }
        if (key == "Hidden")
            entry.hidden = IsTrue(raw);
        else if (key == "Terminal")
            entry.terminal = IsTrue(raw);
        std::string* value = key == "Icon"      ? &entry.icon
                           : key == "Exec"      ? &entry.exec
                           : key == "Type"      ? &entry.type
                           : key == "TryExec"   ? &entry.tryExec
                                                : nullptr;
        if (value != nullptr)
            *value = Unescape(raw);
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
