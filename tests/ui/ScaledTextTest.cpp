// The window on screens at the ratios of scaled desktops, 1.25, 1.5 and 2: every text that fits
// its control on a screen at ratio 1 fits it there too, and the holdings list draws its products
// whole rather than elided.
#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "TextInk.h"
#include "game/Squares.h"
#include "platform/controls/StaticPicture.h"

namespace {

const QString kNorton = QStringLiteral("Norton Commander");

QScreen* ScreenAt(double ratio)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio)
            return screen;
    }
    return nullptr;
}

// A text on one line in its control's font, and the room the control has for it.
struct Room {
    QString text;
    int room = 0;
};

// The labels, buttons and group boxes of the window that show a text.
std::map<const QWidget*, Room> TextsOf(const QWidget& window)
{
    std::map<const QWidget*, Room> texts;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisible())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control); label != nullptr &&
                                                                    qobject_cast<const StaticPicture*>(control) == nullptr)
            texts[control] = {label->text(), label->contentsRect().width()};
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            texts[control] = {button->text(), button->width()};
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
            texts[control] = {group->title(), group->width()};
    }
    std::erase_if(texts, [](const auto& entry) { return entry.second.text.isEmpty(); });
    return texts;
}

bool FitsInItsFont(const QWidget& control, const Room& room)
{
    return QFontMetricsF(control.font()).horizontalAdvance(room.text) <= room.room;
}

class ScaledTextTest : public MainWindowFixture, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override
    {
        // A Qt that read the screens otherwise would pass this suite unseen: fail instead.
        ASSERT_NE(ScreenAt(1), nullptr) << "no screen at ratio 1";
        ASSERT_NE(ScreenAt(GetParam()), nullptr) << "no screen at ratio " << GetParam();
        // Every product of the board in the holdings list.
        std::vector<HoldingsRow> rows;
        for (std::size_t i = 0; i < kSquareTable.size(); ++i) {
            if (kSquareTable[i].kind != SquareKind::Ownable)
                continue;
            const SquareRecord& square = m_dialog.GetGame().Square(static_cast<std::uint8_t>(i));
            rows.push_back({square.m_productName, "5", "$" + std::to_string(square.m_price),
                            "$" + std::to_string(square.m_price / 10)});
        }
        m_dialog.FillHoldingsList(rows);
        MoveTo(1);
    }

    void MoveTo(double ratio)
    {
        m_dialog.move(ScreenAt(ratio)->geometry().topLeft() + QPoint(20, 20));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_dialog.devicePixelRatioF() == ratio; }));
        QCoreApplication::processEvents();
    }

    // Whether each cell of the holdings list has the room its text wants, row by row.
    std::vector<std::vector<bool>> HoldingsCellsFit() const
    {
        std::vector<std::vector<bool>> fit;
        const QTreeWidget& list = *Holdings();
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            fit.emplace_back();
            for (int column = 0; column < list.columnCount(); ++column) {
                const QModelIndex index = list.model()->index(row, column);
                fit.back().push_back(list.sizeHintForIndex(index).width() <= list.columnWidth(column));
            }
        }
        return fit;
    }

    int RowOf(const QString& product) const
    {
        const QList<QTreeWidgetItem*> found = Holdings()->findItems(product, Qt::MatchExactly, 0);
        return found.isEmpty() ? -1 : Holdings()->indexOfTopLevelItem(found.front());
    }
};

TEST_P(ScaledTextTest, EveryHoldingsCellThatFitsAtRatioOneFitsHere)
{
    const std::vector<std::vector<bool>> atOne = HoldingsCellsFit();
    const int norton = RowOf(kNorton);
    ASSERT_GE(norton, 0);
    ASSERT_TRUE(atOne[static_cast<std::size_t>(norton)][0]) << "the product fits its column at ratio 1";
    MoveTo(GetParam());
    const std::vector<std::vector<bool>> here = HoldingsCellsFit();
    for (std::size_t row = 0; row < atOne.size(); ++row) {
        for (std::size_t column = 0; column < atOne[row].size(); ++column) {
            if (atOne[row][column]) {
                EXPECT_TRUE(here[row][column]) << Holdings()->topLevelItem(static_cast<int>(row))->text(
                    static_cast<int>(column)).toStdString();
            }
        }
    }
}

TEST_P(ScaledTextTest, TheHoldingsListDrawsNortonCommanderWhole)
{
    MoveTo(GetParam());
    QTreeWidget& list = *Holdings();
    const QRect cell = list.visualRect(list.model()->index(RowOf(kNorton), 0));
    const double ratio = GetParam();
    const QImage picture = list.viewport()->grab().toImage();
    const QRect device(QPoint(qRound(cell.left() * ratio), qRound(cell.top() * ratio)),
                       QPoint(qRound((cell.right() + 1) * ratio) - 1, qRound((cell.bottom() + 1) * ratio) - 1));
    const QRect ink = InkBox(picture.copy(device), list.palette().color(QPalette::Base));
    ASSERT_FALSE(ink.isEmpty());
    // An elided text ends in "…" where "der" would stand: a good part of the width shorter.
    const double whole = QFontMetricsF(list.font()).horizontalAdvance(kNorton);
    EXPECT_GE(ink.width() / ratio, whole - 2) << "drawn " << ink.width() / ratio << " of " << whole;
}

TEST_P(ScaledTextTest, EveryLabelButtonAndGroupTitleThatFitsAtRatioOneFitsHere)
{
    const std::map<const QWidget*, Room> texts = TextsOf(m_dialog);
    std::vector<const QWidget*> fitting;
    for (const auto& [control, room] : texts) {
        if (FitsInItsFont(*control, room))
            fitting.push_back(control);
    }
    ASSERT_GE(fitting.size(), 10u) << "the window's labels, buttons and group boxes";
    MoveTo(GetParam());
    for (const QWidget* control : fitting) {
        const Room& room = texts.at(control);
        EXPECT_TRUE(FitsInItsFont(*control, room)) << room.text.toStdString() << " in " << room.room;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledTextTest, ::testing::Values(1.25, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Ratio" + std::to_string(static_cast<int>(info.param * 100));
                         });

}  // namespace
