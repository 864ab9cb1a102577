// CCompInfo: "Информация о компании" (template 129), the details of one ownable square.
#pragma once

#include <QString>

#include "platform/dialogs/Dialog.h"

class QLabel;
struct SquareRecord;

// CCompInfo dlg(parent); dlg.Fill(square); dlg.DoModal(); — it only displays, and every way of
// closing it has the same effect.
class CCompInfo : public CDialog {
    Q_OBJECT

public:
    explicit CCompInfo(QWidget* parent = nullptr);
    ~CCompInfo() override;

    // Takes a snapshot of the square's texts and mortgage.
    void Fill(const SquareRecord& square);

    bool m_isMortgaged = false;
    QLabel* m_mortgagedLabel = nullptr;  // control 1027, "Заложено"
    QString m_companyText;               // control 1007
    QString m_productText;               // control 1006
    QString m_ownerText;                 // control 1008
    QString m_priceText;                 // control 1009
    QString m_shopsText;                 // control 1010

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void LabelValuesByTheirNames();
    void TellValues();
};
