// CAboutDlg: "Об игре..." (template 100), the program's name, version, notice and two links.
#pragma once

#include "HyperLink.h"
#include "platform/dialogs/Dialog.h"

// What the About box tells a screen reader of a link: "ссылка http://www.example.org/zalvora/".
QString LinkAnnouncement(const QString& text);

// CAboutDlg dlg(parent); dlg.DoModal(); — each opening starts with both links unvisited.
class CAboutDlg : public CDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    CHyperLink m_mailLink;      // control 1001
    CHyperLink m_homePageLink;  // control 1002

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
};
