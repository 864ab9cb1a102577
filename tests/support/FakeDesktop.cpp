// The test's own desktop: fake programs and desktop entries in a temporary folder.
#include "FakeDesktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtGlobal>

// The old values are read in the initializer list, before the body replaces them. The folders are
// created first, so the variables point at directories that exist.
FakeDesktop::FakeDesktop()
    : m_oldPath(qgetenv("PATH")), m_oldDataHome(qgetenv("XDG_DATA_HOME")), m_oldDataDirs(qgetenv("XDG_DATA_DIRS"))
{
    QDir root(m_root.path());
    root.mkpath(QStringLiteral("bin"));
    root.mkpath(QStringLiteral("home/applications"));
    root.mkpath(QStringLiteral("system"));
    qputenv("PATH", QFile::encodeName(root.filePath(QStringLiteral("bin"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath(QStringLiteral("system"))));
}

// Restores the environment before m_root, destroyed after this body, removes the folder that the
// variables point into.
FakeDesktop::~FakeDesktop()
{
    qputenv("PATH", m_oldPath);
    // qgetenv gives a null array for a variable that was not set, which differs from one set to an
    // empty value, so an unset variable is removed again.
    if (m_oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    if (m_oldDataDirs.isNull())
        qunsetenv("XDG_DATA_DIRS");
    else
        qputenv("XDG_DATA_DIRS", m_oldDataDirs);
}

// Creates the folders in between and replaces an existing file. The result is the full path, or an
// empty string if the file cannot be opened.
std::string FakeDesktop::AddFile(const std::string& relativePath, const std::string& contents, bool executable)
{
    const QString path = QString::fromStdString(Path(relativePath));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(contents.data(), static_cast<qint64>(contents.size()));
    // Closing writes out the buffered contents before the path is handed to anyone who might run
    // or read the file.
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return path.toStdString();
}

std::string FakeDesktop::AddProgram(const std::string& name, const std::string& script)
{
    return AddFile("bin/" + name, "#!/bin/sh\n" + script + "\n", true);
}

void FakeDesktop::AddDesktopFile(const std::string& relativePath, const std::string& contents)
{
    AddFile("home/applications/" + relativePath, contents, false);
}

std::string FakeDesktop::AddRecorder(const std::string& name, const std::string& outputFile, int status)
{
    // Written to a side file and renamed, so a reader never sees half of it.
    const std::string out = Path(outputFile);
    // PATH no longer reaches the system's tools, hence the full path of mv. The quoted "$@" keeps
    // an argument with spaces on one line: the arguments "a b" and "c" give two lines. The output
    // path stands in single quotes, so it must contain none itself.
    return AddProgram(name, "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + ".part'\n"
                            "/bin/mv '" + out + ".part' '" + out + "'\n"
                            "exit " + std::to_string(status));
}

std::string FakeDesktop::Path(const std::string& relativePath) const
{
    return QDir(m_root.path()).filePath(QString::fromStdString(relativePath)).toStdString();
}

// Polls every 10 ms for up to 10 seconds, blocking the thread without turning its event loop. A
// file that never appears gives an empty list, just as an empty file does.
QStringList FakeDesktop::ReadLines(const std::string& relativePath) const
{
    QFile file(QString::fromStdString(Path(relativePath)));
    const QDeadlineTimer deadline(10000);
    while (!file.exists() && !deadline.hasExpired())
        QThread::msleep(10);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The final newline leaves an empty last piece: "a\nb\n" splits into "a", "b" and "", and only
    // the last is dropped.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}
