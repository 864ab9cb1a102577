// The application object's start.
#include "WinApp.h"

#include "res/Resources.h"

CWinApp::CWinApp(const char* appName)
    : m_pszAppName(appName)
{
}

CWinApp::~CWinApp() = default;

int CWinApp::WinMain(int& argc, char** argv)
{
    // Stored before InitInstance so that code run from there can already use ArgumentCount and
    // Arguments.
    m_argc = &argc;
    m_argv = argv;
    InitInstance();
    // The exit code comes from ExitInstance alone, 0 unless overridden.
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return 0;
}

QIcon CWinApp::LoadIcon(int id) const
{
    return res::LoadIcon(id);
}

int& CWinApp::ArgumentCount()
{
    // Valid only once WinMain has stored the pointer; writes reach the caller's argc.
    return *m_argc;
}

char** CWinApp::Arguments()
{
    return m_argv;
}
