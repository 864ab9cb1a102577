// The application object and the start of the game.
#include "Zalvora.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>

#include "CloseOnSignal.h"
#include "EndWithTheWindow.h"
#include "StartWatch.h"
#include "platform/look/Look.h"
#include "platform/dialogs/MainWindow.h"
#include "res/PictureTable.h"
#include "ui/ZalvoraDlg.h"

CZalvoraApp theApp;

namespace {

const QColor kDialogBackground(art::kDialogGround.r, art::kDialogGround.g, art::kDialogGround.b);
const QColor kDialogText(0, 0, 0);

}  // namespace

CZalvoraApp::CZalvoraApp()
    : CWinApp("Zalvora")
{
}

CZalvoraApp::~CZalvoraApp() = default;

bool CZalvoraApp::InitInstance()
{
    // Asked to end by a signal, the game has a bound to end in, its application's end included.
    const app::EndDeadline endDeadline;
    // Qt finds and opens its display itself; the watch turns its failure into the program's line.
    app::StartWatch watch(ArgumentCount(), Arguments());
    QApplication application(ArgumentCount(), Arguments());
    watch.Started();
    QApplication::setApplicationName(QString::fromUtf8(m_pszAppName));
    // Wayland matches the window to the desktop entry, and so to its icon, by this id alone.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZALVORA_APP_ID));
    // The desktop's part: its dialog font and its language for the standard buttons.
    platform::LoadDialogFont();
    platform::LoadQtTranslations();
    // The window is laid out left to right, as its template says, in every language: Qt's own
    // translation of an Arabic, Hebrew or Persian desktop would turn it right to left.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    platform::EnableClassicStyle();
    // Asked to end by a signal, the game closes as from its close box: the helpers end with it.
    const app::CloseOnSignal closeOnSignal;
    // So does its window destroyed by another program.
    const app::EndWithTheWindow endWithTheWindow;
    CZalvoraDlg dlg;
    platform::SetMainWindow(&dlg);
    platform::SetDialogBkColor(kDialogBackground, kDialogText);
    dlg.DoModal();
    platform::SetMainWindow(nullptr);
    // The dialog has closed: no message loop of the application's own, the process ends.
    return false;
}
