// CDialog: a dialog built from a numbered template, run modally (or shown modeless), with an
// initialisation hook, a data-exchange step and controls found by id.
#pragma once

#include <QDialog>
#include <QIcon>

#include "platform/dialogs/CommandIds.h"

class CDataExchange;
class SystemMenu;
struct DialogTemplate;

class CDialog : public QDialog {
    Q_OBJECT

public:
    // parent is the owner; with none, the dialog is owned by the application's main window
    // (platform::MainWindow()) when it runs.
    explicit CDialog(int templateId, QWidget* parent = nullptr);
    ~CDialog() override;

    // Builds the window and its controls from the template and runs OnInitDialog; the window is
    // not shown. Does nothing the second time. False when the template does not exist.
    bool Create();
    // Creates the dialog if need be, runs it modally and gives the result that ended the run
    // (kIdOk, kIdCancel or another number given to done()); -1 when the template does not exist.
    int DoModal();

    // The first control with the id, or null.
    QWidget* GetDlgItem(int id) const;
    // Runs DoDataExchange: from the controls to the members when saveAndValidate is true,
    // from the members to the controls otherwise.
    void UpdateData(bool saveAndValidate);

    int GetTemplateId() const;
    // The window's system menu, or null when its template has no WS_SYSMENU (or before Create).
    SystemMenu* GetSystemMenu() const;
    // The large (32 x 32) or small (16 x 16) icon of the window; the window icon combines both.
    void SetIcon(const QIcon& icon, bool bigIcon);

protected:
    // The platform's initialisation: transfers the members to the controls. Give true to let the
    // platform focus the first tab stop, false when the dialog has set the focus itself.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& dx);
    // Command 1 (the Enter key with no push button focused, or button 1): saves the data and
    // ends the dialog with kIdOk.
    virtual void OnOK();
    // Command 2 (Escape, the close box, Close on the system menu, button 2): ends with kIdCancel.
    virtual void OnCancel();
    // A system menu command; the default restores, moves, sizes, minimises, maximises or closes.
    virtual void OnSysCommand(unsigned id);

    void accept() override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Whether the point of the client area is the dialog's own ground, with no control there
    // that takes the mouse: where a right-click opens the system menu.
    virtual bool IsGround(QPoint point) const;

private:
    void BuildFromTemplate();
    void ApplyWindowStyle();
    void CreateSystemMenu();
    void OnAltSpace();
    void OnContextMenuKey();
    void UpdateDefaultButton();
    void FocusFirstTabStop();
    void RouteStandardCommands();

    const DialogTemplate* m_template;
    QWidget* m_owner;
    SystemMenu* m_systemMenu = nullptr;
    QIcon m_bigIcon;
    QIcon m_smallIcon;
    bool m_created = false;
};
