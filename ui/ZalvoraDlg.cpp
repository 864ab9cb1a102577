// CZalvoraDlg: construction, data exchange, start-up, the message map and its handlers.
#include "ZalvoraDlg.h"

#include <iterator>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "AboutDlg.h"
#include "Announcer.h"
#include "CompInfo.h"
#include "board/AccessibleNames.h"
#include "board/BoardGeometry.h"
#include "board/BoardWidget.h"
#include "board/CFieldItem.h"
#include "game/Texts.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/ModalGate.h"
#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/SystemMenu.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"
#include "res/PictureTable.h"
#include "res/Resources.h"
#include "res/templates/DialogIds.h"

namespace {

// The holdings list's columns, all left-aligned, with their widths in pixels.
struct HoldingsColumn {
    const char* heading;
    int width;
};
const HoldingsColumn kHoldingsColumns[] = {
    {"Продукт", 100},
    {"Маг-ны", 20},
    {"Цена", 50},
    {"Доход", 50},
};

// What assistive technology calls the two lists, whose window texts say nothing to a player.
constexpr const char* kMessageListName = "Сообщения";
constexpr const char* kHoldingsListName = "Владения игрока 1";

// The face that a die of the template shows until the first throw.
std::uint8_t TemplateFace(int dieId)
{
    for (const DialogControl& control : LoadDialogTemplate(dlg::kMainWindow)->controls) {
        if (control.id == dieId)
            return DieFace(control.resource);
    }
    return 0;
}

}  // namespace

void AppendAboutEntry(SystemMenu& menu, const QString& text)
{
    if (text.isEmpty())
        return;
    menu.AppendSeparator();
    menu.AppendString(kIdmAboutBox, text);
}

CZalvoraDlg::CZalvoraDlg(Runtime& runtime, QWidget* parent)
    : CDialog(dlg::kMainWindow, parent)
    , m_hIcon(res::LoadIcon(art::kAppIcon))
    , m_game(*this, runtime)
{
}

CZalvoraDlg::~CZalvoraDlg() = default;

const Game& CZalvoraDlg::GetGame() const
{
    return m_game;
}

void CZalvoraDlg::DoDataExchange(CDataExchange& dx)
{
    CDialog::DoDataExchange(dx);
    dx.Control(idc::kSellButton, m_sellButton);
    dx.Control(idc::kMortgageButton, m_mortgageButton);
    dx.Control(idc::kRemoveShopButton, m_removeShopButton);
    dx.Control(idc::kAddShopButton, m_addShopButton);
    dx.Control(idc::kHoldingsList, m_holdingsList);
    dx.Control(idc::kCash2Label, m_cash2Label);
    dx.Control(idc::kHoldings2Label, m_holdings2Label);
    dx.Control(idc::kCash1Label, m_cash1Label);
    dx.Control(idc::kHoldings1Label, m_holdings1Label);
    dx.Control(idc::kPlayer2Group, m_player2Group);
    dx.Control(idc::kPlayer1Group, m_player1Group);
    dx.Control(idc::kDie2, m_die2);
    dx.Control(idc::kTurnGroup, m_turnGroup);
    dx.Control(idc::kDie1, m_die1);
    dx.Control(idc::kThrowButton, m_throwButton);
    dx.Control(idc::kMessageList, m_messageList);
}

bool CZalvoraDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ConnectMessageMap();
    ConnectKeys();
    m_messageList->setAccessibleName(QString::fromUtf8(kMessageListName));
    m_holdingsList->setAccessibleName(QString::fromUtf8(kHoldingsListName));
    m_die1->setAccessibleName(DieAccessibleName(TemplateFace(idc::kDie1)));
    m_die2->setAccessibleName(DieAccessibleName(TemplateFace(idc::kDie2)));

    if (SystemMenu* systemMenu = GetSystemMenu())
        AppendAboutEntry(*systemMenu, res::LoadString(res::kAboutEntryString));
    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);
    CreateHoldingsColumns();
    // The square table comes before the board, so that each square is named for assistive
    // technology, after its picture and product, as it is made.
    m_game.InitSquareTable();
    LayoutControls();
    CreateSquares();
    AddMessage(kHintLine);
    CreateChips(1);
    CreateChips(2);
    CreateShopMarkers();
    RefreshSquareNames();
    m_game.SetStartState();
    m_game.SeedRandom();
    m_game.UpdateMoneyLabels();
    ShowNewestMessage();
    m_announcer = new Announcer(this);
    return true;
}

void CZalvoraDlg::ConnectMessageMap()
{
    // Every handler goes through the modal gate: while a box or dialog is open over the window
    // nothing runs, whatever reached the control (a modal run does not stop the accessibility
    // bus). The system command goes through CDialog::OnSysCommand; the squares' clicks are
    // connected, through the same gate, when the squares are created.
    using platform::ConnectUnblockedClick;
    ConnectUnblockedClick(m_throwButton, this, [this] { OnThrow(); });
    // The buttons follow the selected row whichever way it was chosen, by mouse or keyboard; the
    // row itself stays as it is while the window is blocked, so that the two always agree.
    platform::KeepSelectionWhileBlocked(*m_holdingsList);
    platform::ConnectUnblocked(m_holdingsList, &QTreeWidget::itemSelectionChanged, this,
                               &CZalvoraDlg::OnHoldingsClick);
    ConnectUnblockedClick(m_sellButton, this, [this] { OnSell(); });
    ConnectUnblockedClick(m_mortgageButton, this, [this] { OnMortgage(); });
    ConnectUnblockedClick(m_addShopButton, this, [this] { OnAddShop(); });
    ConnectUnblockedClick(m_removeShopButton, this, [this] { OnRemoveShop(); });
}

void CZalvoraDlg::CreateHoldingsColumns()
{
    QStringList headings;
    for (const HoldingsColumn& column : kHoldingsColumns)
        headings << QString::fromUtf8(column.heading);
    m_holdingsList->setHeaderLabels(headings);
    for (int i = 0; i < static_cast<int>(std::size(kHoldingsColumns)); ++i) {
        m_holdingsList->headerItem()->setTextAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
        m_holdingsList->header()->resizeSection(i, kHoldingsColumns[i].width);
    }
}

void CZalvoraDlg::OnSysCommand(unsigned id)
{
    if ((id & 0xFFF0u) == kIdmAboutBox) {
        SayBeforeBox();
        CAboutDlg about;
        about.DoModal();
        SayAfterBox();
        return;
    }
    CDialog::OnSysCommand(id);
}

bool CZalvoraDlg::IsGround(QPoint point) const
{
    if (m_board != nullptr && childAt(point) == m_board)
        return m_board->SquareAt(point) == nullptr;
    return CDialog::IsGround(point);
}

void CZalvoraDlg::OnThrow()
{
    m_game.OnThrow();
    ShowNewestMessage();
}

void CZalvoraDlg::OnHoldingsClick()
{
    m_game.OnHoldingsClick();
    ShowNewestMessage();
}

void CZalvoraDlg::UpdateHoldingsButtons(const ButtonStates& states)
{
    platform::SetWindowText(m_mortgageButton, QString::fromStdString(states.mortgageLabel));
    m_sellButton->setEnabled(states.sell);
    m_addShopButton->setEnabled(states.addShop);
    m_removeShopButton->setEnabled(states.removeShop);
}

void CZalvoraDlg::OnSell()
{
    m_game.OnSell();
    ShowNewestMessage();
}

void CZalvoraDlg::OnMortgage()
{
    m_game.OnMortgage();
    ShowNewestMessage();
}

void CZalvoraDlg::OnAddShop()
{
    m_game.OnAddShop();
    ShowNewestMessage();
}

void CZalvoraDlg::OnRemoveShop()
{
    m_game.OnRemoveShop();
    ShowNewestMessage();
}

void CZalvoraDlg::OnSquareInfo(std::uint8_t index)
{
    SayBeforeBox();
    CCompInfo info;
    info.Fill(m_game.Square(index));
    info.DoModal();
    SayAfterBox();
}
