// Finding and reading desktop entries, and turning an Exec line into a registered open command.
#include "ShellDesktopEntry.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <fstream>
#include <sstream>

#include "ShellCommandLine.h"

namespace platform {

namespace {

// A part of an id that may name a file or folder of its own: not empty, not "." or "..".
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != "..";
}

// The file that rest names below folder, where each dash may stand for a '/' but only into a
// folder that exists. Each folder reached is a distinct prefix of the id and is entered once, so
// the lookups grow with the id's length times the folders that match it, not with the readings.
QString FindBelow(const QString& folder, const std::string& rest)
{
    if (IsPlainName(rest)) {
        const QFileInfo file(folder + QLatin1Char('/') + QString::fromStdString(rest));
        if (file.isFile())
            return file.filePath();
    }
    for (std::size_t dash = rest.find('-'); dash != std::string::npos; dash = rest.find('-', dash + 1)) {
        const std::string name = rest.substr(0, dash);
        if (!IsPlainName(name))
            continue;
        const QString subfolder = folder + QLatin1Char('/') + QString::fromStdString(name);
        if (!QFileInfo(subfolder).isDir())
            continue;
        const QString found = FindBelow(subfolder, rest.substr(dash + 1));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// The desktop entry format's escapes of a string value.
std::string Unescape(const std::string& value)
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

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Appends literal text to the word's last piece, or as a new piece after the target.
void AppendText(ExecWord& word, const std::string& text)
{
    if (word.empty() || word.back().isTarget)
        word.push_back({false, text});
    else
        word.back().text += text;
}

}  // namespace

std::string FindDesktopFile(const std::string& desktopId)
{
    // A file name holds neither a '/' nor a zero byte.
    const std::string notInAName("/\0", 2);
    if (desktopId.empty() || desktopId.size() > kMaxDesktopIdLength
        || desktopId.find_first_of(notInAName) != std::string::npos)
        return {};
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& folder : folders) {
        const QString found = FindBelow(folder, desktopId);
        if (!found.isEmpty())
            return found.toStdString();
    }
    return {};
}

std::optional<DesktopEntry> ReadDesktopEntry(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text(kMaxDesktopFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad() || static_cast<std::size_t>(file.gcount()) > kMaxDesktopFileBytes)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(file.gcount()));
    return ParseDesktopEntry(text, path);
}

std::optional<DesktopEntry> ParseDesktopEntry(const std::string& text, const std::string& path)
{
    DesktopEntry entry;
    entry.path = path;
    bool inGroup = false;
    bool sawGroup = false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = Trim(line);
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
        const std::string key = Trim(line.substr(0, equals));
        const std::string value = Unescape(Trim(line.substr(equals + 1)));
        if (key == "Name")
            entry.name = value;
        else if (key == "Icon")
            entry.icon = value;
        else if (key == "Exec")
            entry.exec = value;
    }
    if (!sawGroup)
        return std::nullopt;
    return entry;
}

std::vector<ExecWord> ExpandExecLine(const DesktopEntry& entry)
{
    std::vector<ExecWord> words;
    bool targetPlaced = false;
    for (const std::string& argument : SplitCommandLine(entry.exec)) {
        if (argument == "%i") {
            if (!entry.icon.empty()) {
                words.push_back({{false, "--icon"}});
                words.push_back({{false, entry.icon}});
            }
            continue;
        }
        ExecWord word;
        bool dropped = false;  // a code was dropped from it
        for (std::size_t i = 0; i < argument.size(); ++i) {
            if (argument[i] != '%' || i + 1 == argument.size()) {
                AppendText(word, std::string(1, argument[i]));
                continue;
            }
            switch (argument[++i]) {
            case 'f': case 'F': case 'u': case 'U':
                if (targetPlaced) {
                    dropped = true;
                } else {
                    word.push_back({true, {}});
                    targetPlaced = true;
                }
                break;
            case '%': AppendText(word, "%"); break;
            case 'c': AppendText(word, entry.name); break;
            case 'k': AppendText(word, entry.path); break;
            default:  // %i inside a word, the deprecated %d, %D, %n, %N, %v, %m, and invalid codes
                dropped = true;
                break;
            }
        }
        if (word.empty() && !argument.empty() && dropped)
            continue;
        if (word.empty())
            word.push_back({false, {}});  // an empty argument ("") stays one
        words.push_back(std::move(word));
    }
    return words;
}

std::string RegisteredOpenCommand(const DesktopEntry& entry)
{
    std::string command;
    for (const ExecWord& word : ExpandExecLine(entry)) {
        if (!command.empty())
            command += ' ';
        for (const ExecPiece& piece : word)
            command += piece.isTarget ? std::string(kTargetPlaceholder) : WriteCommandText(piece.text);
    }
    return command;
}

}  // namespace platform
