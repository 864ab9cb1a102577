// The window soak's target: the real main window on the offscreen platform, driven by mouse
// and keyboard as a player drives it.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <memory>

#include "ModalAnswerer.h"
#include "ScriptedRuntime.h"
#include "SoakTarget.h"
#include "game/Game.h"

class BoardPicture;
class CChip;
class CFieldItem;
class StaticPicture;
class CZalvoraDlg;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class RandomPlayer;

class WindowTarget final : public SoakTarget {
public:
    // Creates and shows the window, as the application starts it.
    WindowTarget(std::uint64_t seed, RandomPlayer& player);
    ~WindowTarget() override;

    bool StartsWithHintLine() const override { return true; }
    Performed Perform(const SoakAction& action) override;
    std::vector<Interaction> TakeInteractions() override;
    const Screen& Look(std::size_t logFrom) override;
    const Game& GetGame() const override;
    ScriptedRuntime& GetRuntime() override { return m_runtime; }

    // What the window's construction got wrong, if anything: a control that is missing.
    const std::string& BuildFault() const { return m_buildFault; }

private:
    void FindControls();
    void ClickRow(int row);
    bool ClickBelowRows();
    void Key(int key);
    void ClickSquare(int index);
    // What a screen reader presses in the window while a box is open over it: some of the
    // buttons, a square, a holdings row and now and then the system menu's About entry, all
    // through Qt's accessibility interfaces.
    void PressThroughTheBus();
    int SelectedRow() const;
    // The marker bitmap (164..170) a picture shows, or -1.
    int MarkerNumber(const QImage& picture) const;
    int DieFace(const QImage& picture) const;

    ScriptedRuntime m_runtime;
    RandomPlayer& m_player;
    std::unique_ptr<CZalvoraDlg> m_dialog;
    ModalAnswerer m_answerer;
    Screen m_screen;
    std::string m_buildFault;

    QListWidget* m_log = nullptr;
    QTreeWidget* m_holdings = nullptr;
    std::array<QLabel*, 4> m_labels{};
    QPushButton* m_throw = nullptr;
    QPushButton* m_sell = nullptr;
    QPushButton* m_mortgage = nullptr;
    QPushButton* m_addShop = nullptr;
    QPushButton* m_removeShop = nullptr;
    std::array<StaticPicture*, 2> m_dice{};
    std::array<CFieldItem*, kSquareCount> m_squares{};
    std::array<std::array<CChip*, kSquareCount>, 2> m_chips{};
    std::array<BoardPicture*, kSquareCount> m_markers{};
    std::array<QImage, 7> m_markerPictures;  // 164..170
    std::array<QImage, 6> m_diePictures;     // faces 1..6
};
