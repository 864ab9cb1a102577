// CZalvoraDlg: the game's main window. It owns the controls, the board and the game, routes
// the player's actions to the game, and is the game's view.
#pragma once

#include <QIcon>
#include <QPointer>
#include <cstdint>

#include "game/Game.h"
#include "game/GameView.h"
#include "game/Runtime.h"
#include "platform/dialogs/Dialog.h"

class Announcer;
class BoardWidget;
class SystemMenu;
class StaticPicture;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

// The command of the About entry in the system menu.
inline constexpr unsigned kIdmAboutBox = 0x0010;

// Appends the About entry to a system menu: a separator and the text as command 16, neither of
// them when the text is empty.
void AppendAboutEntry(SystemMenu& menu, const QString& text);

class CZalvoraDlg : public CDialog, public GameView {
    Q_OBJECT

public:
    // The board's size in pixels; the ring of squares lies at (3, 3) of the client area.
    static constexpr int W = 470;
    static constexpr int H = 470;

    // runtime gives the dice and the clock (tests fix them); parent is normally none.
    explicit CZalvoraDlg(Runtime& runtime = LibcRuntime(), QWidget* parent = nullptr);
    ~CZalvoraDlg() override;

    // The rules behind the window: a test seam, read by the tests alone.
    const Game& GetGame() const;

    // GameView
    void AddMessage(const std::string& line) override;
    void UpdateMoneyLabels(const MoneyLabels& labels) override;
    bool AskYesNo(const std::string& text, const std::string& caption, QuestionIcon icon) override;
    void ShowNotice(const std::string& text, const std::string& caption, NoticeIcon icon) override;
    void ShowDice(std::uint8_t first, std::uint8_t second) override;
    void MoveChip(std::uint8_t from, std::uint8_t to) override;
    void UpdateShopMarker(std::uint8_t index, int bitmap) override;
    void HideShopMarker(std::uint8_t index) override;
    void FillHoldingsList(const std::vector<HoldingsRow>& rows) override;
    std::optional<std::string> SelectedRowText() const override;
    void UpdateHoldingsButtons(const ButtonStates& states) override;
    Card ShowCard(const CardShowing& card) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnSysCommand(unsigned id) override;
    // The board's marker places let the mouse through, as statics without the notify style do.
    bool IsGround(QPoint point) const override;

private:
    void ConnectMessageMap();
    // The keys of a player without a mouse: the throw's key, and F6 between the panes.
    void ConnectKeys();
    void OnNextPane(bool forward);
    // The log's newest line made current and scrolled into view, if lines came since it last
    // was: at the end of every handler and before a box or dialog opens over the window, so that
    // the window is never painted with a handler's lines but not its newest in view.
    void ShowNewestMessage();
    // Tells a screen reader of a change, once the window is active; SayBeforeBox then says at
    // once what waits, as a box is about to open over the window, and SayAfterBox what came
    // while it was open, once the window is active again.
    void Say(const QString& text);
    void SayBeforeBox();
    void SayAfterBox();
    // A money label's new text, told when it changes, with its player's group title.
    // Names every square again from its record and chips, after the game changed them.
    void RefreshSquareNames();
    void SetMoneyLabel(QLabel* label, const QGroupBox* group, const QString& text);
    void CreateHoldingsColumns();
    void LayoutControls();
    void CreateSquares();
    static QImage SquareImage(std::uint8_t index);
    void CreateChips(int player);
    void CreateShopMarkers();

    // Message handlers.
    void OnThrow();
    void OnHoldingsClick();
    void OnSell();
    void OnMortgage();
    void OnAddShop();
    void OnRemoveShop();
    void OnSquareInfo(std::uint8_t index);

    // The controls bound by the data exchange, in the order of binding.
    QPushButton* m_sellButton = nullptr;
    QPushButton* m_mortgageButton = nullptr;
    QPushButton* m_removeShopButton = nullptr;
    QPushButton* m_addShopButton = nullptr;
    QTreeWidget* m_holdingsList = nullptr;
    QLabel* m_cash2Label = nullptr;
    QLabel* m_holdings2Label = nullptr;
    QLabel* m_cash1Label = nullptr;
    QLabel* m_holdings1Label = nullptr;
    QGroupBox* m_player2Group = nullptr;
    QGroupBox* m_player1Group = nullptr;
    StaticPicture* m_die2 = nullptr;
    QGroupBox* m_turnGroup = nullptr;
    StaticPicture* m_die1 = nullptr;
    QPushButton* m_throwButton = nullptr;
    QListWidget* m_messageList = nullptr;
    // Lines were added that the log has not yet made current and scrolled to.
    bool m_newestLinePending = false;

    QIcon m_hIcon;

    // Made once the window has its start-up state, so that only the game's changes are told.
    Announcer* m_announcer = nullptr;

    // The board: one widget that draws the squares, the chips in them and the shop markers, and
    // the one index of them, created at start-up and destroyed with the window.
    BoardWidget* m_board = nullptr;

    // The control that had the focus when F6 took it to the board or the log, to go back to.
    QPointer<QWidget> m_lastControl;

    // The rules and both players' state.
    Game m_game;
};
