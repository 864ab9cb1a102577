// Finding and reading desktop entries, and turning an Exec line into a registered open command.
#include "ShellDesktopEntry.h"

#include <QStandardPaths>
#include <QString>
#include <fstream>
#include <vector>

#include "ShellCommandLine.h"

namespace platform {

namespace {

// A desktop file id names its file relative to an applications folder with each '/' written as
// '-', so "kde-foo.desktop" may also be "kde/foo.desktop". Gives every reading of the dashes.
void AddCandidates(const std::string& prefix, const std::string& rest, std::vector<std::string>& out)
{
    out.push_back(prefix + rest);
    for (std::size_t dash = rest.find('-'); dash != std::string::npos; dash = rest.find('-', dash + 1))
        AddCandidates(prefix + rest.substr(0, dash) + '/', rest.substr(dash + 1), out);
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

}  // namespace

std::string FindDesktopFile(const std::string& desktopId)
{
    if (desktopId.empty() || desktopId.find('/') != std::string::npos)
        return {};
    std::vector<std::string> candidates;
    AddCandidates({}, desktopId, candidates);
    for (const std::string& candidate : candidates) {
        const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                                    QString::fromStdString(candidate));
        if (!path.isEmpty())
            return path.toStdString();
    }
    return {};
}

std::optional<DesktopEntry> ReadDesktopEntry(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    DesktopEntry entry;
    entry.path = path;
    bool inGroup = false;
    bool sawGroup = false;
    std::string line;
    while (std::getline(file, line)) {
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

std::string RegisteredOpenCommand(const DesktopEntry& entry)
{
    const std::string& exec = entry.exec;
    std::string command;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] != '%' || i + 1 == exec.size()) {
            command += exec[i];
            continue;
        }
        switch (exec[++i]) {
        case 'f': case 'F': case 'u': case 'U':
            command += "%1";
            break;
        case '%':
            command += '%';
            break;
        case 'i':
            if (!entry.icon.empty())
                command += "--icon " + QuoteArgument(entry.icon);
            break;
        case 'c':
            command += QuoteArgument(entry.name);
            break;
        case 'k':
            command += QuoteArgument(entry.path);
            break;
        default:  // %d, %D, %n, %N, %v, %m are deprecated and anything else is invalid
            break;
        }
    }
    return command;
}

}  // namespace platform
