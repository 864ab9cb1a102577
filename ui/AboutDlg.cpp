// CAboutDlg: the links attached by the data exchange, and their targets.
#include "AboutDlg.h"

#include <string>

#include "Announcer.h"
#include "platform/dialogs/DataExchange.h"
#include "res/templates/AboutTexts.h"
#include "res/templates/DialogIds.h"

QString LinkAnnouncement(const QString& text)
{
    return QStringLiteral("ссылка ") + text;
}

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
    // A screen reader reads the box's title and its notice, which it takes for the box's text;
    // the name, the version and the two links are told once the box is active.
    auto* announcer = new Announcer(this);
    announcer->Say(QString::fromUtf8(about::kTitle) + QStringLiteral(", ") +
                   platform::GetWindowText(GetDlgItem(idc::kVersion)));
    for (const CHyperLink* link : {&m_mailLink, &m_homePageLink})
        announcer->Say(LinkAnnouncement(platform::GetWindowText(link)));
    return true;
}
