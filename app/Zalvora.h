// CZalvoraApp: the application object, theApp, which starts the game window and ends the
// process when it closes.
#pragma once

#include "platform/dialogs/WinApp.h"

class CZalvoraApp : public CWinApp {
public:
    CZalvoraApp();
    ~CZalvoraApp() override;

    // Creates the Qt application with the desktop's dialog font and language, gives every
    // dialog the classic look and its colours, and runs the main window modally until it closes.
    bool InitInstance() override;
};

extern CZalvoraApp theApp;
