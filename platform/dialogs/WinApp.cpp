// The application object's start.
#include "platform/dialogs/WinApp.h"

CWinApp::CWinApp(const char* appName)
    : m_pszAppName(appName)
{
}

CWinApp::~CWinApp() = default;

int CWinApp::WinMain(int& argc, char** argv)
{
    m_argc = &argc;
    m_argv = argv;
    InitInstance();
    return 0;
}

int& CWinApp::ArgumentCount()
{
    return *m_argc;
}

char** CWinApp::Arguments()
{
    return m_argv;
}
