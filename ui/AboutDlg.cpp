// CAboutDlg: the links attached by the data exchange, and their targets.
#include "AboutDlg.h"

#include <string>

#include "platform/dialogs/DataExchange.h"
#include "res/templates/AboutTexts.h"
#include "res/templates/DialogIds.h"

CAboutDlg::CAboutDlg(QWidget* parent)
    : CDialog(dlg::kAboutBox, parent)
{
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange& dx)
{
    CDialog::DoDataExchange(dx);
    dx.Subclass(idc::kMailLink, m_mailLink);
    dx.Subclass(idc::kHomePageLink, m_homePageLink);
}

bool CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The mail label reads "mailto: " with a space; the target has none.
    m_mailLink.SetUrl(std::string(about::kMailUrlPrefix) + about::kEmail);
    m_mailLink.SetHoverCursor(std::nullopt);
    m_homePageLink.SetUrl(about::kHomePage);
    m_homePageLink.SetHoverCursor(std::nullopt);
    setCursor(Qt::ArrowCursor);
    return true;
}
