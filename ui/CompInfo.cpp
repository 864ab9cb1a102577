// CCompInfo: the square's texts into template 129, and "Заложено" only for a mortgaged square.
#include "CompInfo.h"

#include <QLabel>

#include "Announcer.h"
#include "game/Format.h"
#include "game/SquareRecord.h"
#include "game/Texts.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"
#include "res/templates/DialogIds.h"

CCompInfo::CCompInfo(QWidget* parent)
    : CDialog(dlg::kCompInfo, parent)
{
}

CCompInfo::~CCompInfo() = default;

void CCompInfo::Fill(const SquareRecord& square)
{
    m_productText = QString::fromStdString(square.m_productName);
    m_companyText = QString::fromStdString(square.m_companyName);
    m_ownerText = QString::fromStdString(SquareRecord::OwnerName(static_cast<std::uint32_t>(square.m_owner)));
    m_priceText = QString::fromStdString(Format(kMoneyFormat, square.m_price));
    m_shopsText = QString::fromStdString(Format(kCountFormat, square.m_shops));
    m_isMortgaged = square.m_mortgaged;
}

void CCompInfo::DoDataExchange(CDataExchange& dx)
{
    CDialog::DoDataExchange(dx);
    dx.Control(idc::kMortgaged, m_mortgagedLabel);
    dx.Text(idc::kCompany, m_companyText);
    dx.Text(idc::kProduct, m_productText);
    dx.Text(idc::kOwner, m_ownerText);
    dx.Text(idc::kPrice, m_priceText);
    dx.Text(idc::kShops, m_shopsText);
}

bool CCompInfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_mortgagedLabel->setVisible(m_isMortgaged);
    LabelValuesByTheirNames();
    TellValues();
    return true;
}

void CCompInfo::TellValues()
{
    // A screen reader reads a label with its buddy only when one of them has the focus: each
    // name and its value are told once the dialog is active, then the mortgage if it is shown.
    auto* announcer = new Announcer(this);
    for (const int id : {idc::kProduct, idc::kCompany, idc::kOwner, idc::kPrice, idc::kShops}) {
        QWidget* value = GetDlgItem(id);
        for (const QLabel* name : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (name->buddy() == value)
                announcer->Say(name->text() + QStringLiteral(" ") + platform::GetWindowText(value));
        }
    }
    if (m_isMortgaged)
        announcer->Say(m_mortgagedLabel->text());
}

void CCompInfo::LabelValuesByTheirNames()
{
    // Each value is labelled by the name on its line ("Цена:" by "$75"), so that a screen reader
    // reads the two together, not the five names and then the five values.
    const QList<QLabel*> labels = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (const int id : {idc::kProduct, idc::kCompany, idc::kOwner, idc::kPrice, idc::kShops}) {
        QWidget* value = GetDlgItem(id);
        for (QLabel* name : labels) {
            if (platform::GetDlgCtrlID(name) == kStaticId && name->y() == value->y())
                name->setBuddy(value);
        }
    }
}
