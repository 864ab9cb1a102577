// CWinApp: the application object. The program defines one global object of a class derived
// from it; main hands it the command line and it runs the program's InitInstance.
#pragma once

class CWinApp {
public:
    // appName is the name of the program, the caption of its own message boxes.
    explicit CWinApp(const char* appName);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The start of the process: keeps the command line for InitInstance, runs it, and gives the
    // process's exit code: 0, once the program has run to its end.
    int WinMain(int& argc, char** argv);

    // The program's start: creates the Qt application from ArgumentCount() and Arguments() and
    // runs the program. A dialog program does everything in it and gives false, for it has no
    // message loop of the application's own; then the process ends.
    virtual bool InitInstance() = 0;

    const char* const m_pszAppName;

protected:
    int& ArgumentCount();
    char** Arguments();

private:
    int* m_argc = nullptr;
    char** m_argv = nullptr;
};
