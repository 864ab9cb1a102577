// A started main window with fixed dice, and the player's ways of reading and using it.
#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ScriptedRuntime.h"
#include "ui/ZalvoraDlg.h"

class BoardPicture;
class BoardWidget;
class CChip;
class CFieldItem;
class StaticPicture;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    QWidget* Control(int id) const;
    QPushButton* Button(int id) const;
    QLabel* Label(int id) const;
    StaticPicture* Die(int which) const;
    QListWidget* Log() const;
    QTreeWidget* Holdings() const;
    // The widget that draws the board, and its pictures.
    BoardWidget* Board() const;
    CFieldItem* Square(int index) const;
    CChip* Chip(int player, int index) const;
    BoardPicture* Marker(int index) const;

    QStringList LogLines() const;
    // The four columns of every row of the holdings list.
    std::vector<QStringList> HoldingsRows() const;
    // The squares where the player's chip is visible.
    std::vector<int> ChipSquares(int player) const;
    // The squares whose shop marker is visible.
    std::vector<int> VisibleMarkers() const;

    // A click with the mouse, as the player gives it.
    void Click(QWidget* widget) const;
    // A click at a point of the picture (its centre unless given), on the board that draws it.
    void Click(const BoardPicture* picture) const;
    void ClickAt(const BoardPicture* picture, QPoint inPicture) const;
    void ClickButton(int id) const;
    void ClickHoldingsRow(const QString& product) const;
    // Lines written to the log as a handler of the game writes them, the handler ending in a
    // notice, before which the window brings the newest line into view.
    void WriteLog(const std::vector<std::string>& lines);

    ScriptedRuntime m_runtime;
    CZalvoraDlg m_dialog{m_runtime};
};
