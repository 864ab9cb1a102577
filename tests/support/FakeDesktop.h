// A desktop of the test's own: programs on PATH and application entries in the XDG data home.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <string>

// While it lives, PATH holds only its bin folder and the XDG data directories only its own, so
// the shell stand-in finds the fakes and nothing of the machine it runs on.
class FakeDesktop {
public:
    FakeDesktop();
    ~FakeDesktop();
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    // An executable script of /bin/sh in the bin folder; gives its path.
    std::string AddProgram(const std::string& name, const std::string& script);
    // A file in the applications folder of the data home, e.g. "browser.desktop".
    void AddDesktopFile(const std::string& relativePath, const std::string& contents);
    // A plain file anywhere below the root.
    std::string AddFile(const std::string& relativePath, const std::string& contents, bool executable);

    // A program that writes each of its arguments on a line of its own to the file named, then
    // exits with the status given.
    std::string AddRecorder(const std::string& name, const std::string& outputFile, int status = 0);

    std::string Path(const std::string& relativePath) const;
    // The lines of a file the fakes wrote; waits for it (a detached program writes it later).
    QStringList ReadLines(const std::string& relativePath) const;

private:
    QTemporaryDir m_root;
    QByteArray m_oldPath;
    QByteArray m_oldDataHome;
    QByteArray m_oldDataDirs;
};
