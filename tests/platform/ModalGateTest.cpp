// The modal gate: when a window counts as blocked, and the clicks and row selections it refuses
// meanwhile, from the accessibility bus above all, which no modal run stops.
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "AccessibleBus.h"
#include "ModalScript.h"
#include "QtPrinting.h"
#include "platform/dialogs/ModalGate.h"

namespace {

// Opens a box over the window, runs during in it, and closes it with the box's own button.
void WithBoxOpen(QWidget& window, const std::function<void(QMessageBox&)>& during)
{
    ModalScript script;
    script.Then([&during](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        during(*box);
        ModalScript::Press(QMessageBox::Ok)(box);
    });
    script.Run([&window] {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Мало денег"), QStringLiteral("Для магазина вам нужно $105."),
                        QMessageBox::Ok, &window);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    });
}

TEST(ModalGateBlocked, AWindowIsBlockedWhileAModalWindowOtherThanItselfIsOpen)
{
    // The outer window runs modally itself, as the main window does; a box then opens over it.
    QDialog outer;
    auto* control = new QPushButton(QStringLiteral("Бросить"), &outer);
    bool freeBefore = false;
    bool blockedUnderTheBox = false;
    bool boxFree = false;
    bool freeAfter = false;
    ModalScript script;
    script.Then([&](QWidget*) {
        freeBefore = !platform::IsBlockedByModal(*control) && !platform::IsBlockedByModal(outer);
        WithBoxOpen(outer, [&](QMessageBox& box) {
            blockedUnderTheBox = platform::IsBlockedByModal(*control) && platform::IsBlockedByModal(outer);
            boxFree = !platform::IsBlockedByModal(box) && !platform::IsBlockedByModal(*box.button(QMessageBox::Ok));
        });
        freeAfter = !platform::IsBlockedByModal(*control);
        outer.reject();
    });
    script.Run([&outer] { outer.exec(); });
    EXPECT_TRUE(freeBefore) << "a window running modally is not blocked by itself";
    EXPECT_TRUE(blockedUnderTheBox);
    EXPECT_TRUE(boxFree) << "the box and its own buttons are not blocked";
    EXPECT_TRUE(freeAfter);

    QWidget plain;
    plain.show();
    EXPECT_FALSE(platform::IsBlockedByModal(plain)) << "no modal window at all";
}

// A window that counts the changes of its list's selection that reach its handler.
struct ListWindow : QWidget {
    void OnSelection() { ++selectionChanges; }
    int selectionChanges = 0;
};

// A window with one gated button and a gated list of three rows, the middle one selected.
class GatedWindow : public testing::Test {
protected:
    GatedWindow()
    {
        auto* layout = new QVBoxLayout(&m_window);
        m_button = new QPushButton(QStringLiteral("Бросить"), &m_window);
        m_list = new QTreeWidget(&m_window);
        layout->addWidget(m_button);
        layout->addWidget(m_list);
        m_list->setHeaderLabels({QStringLiteral("Продукт")});
        for (const char* product : {"Mandrake", "RedHat", "SuSE"})
            new QTreeWidgetItem(m_list, QStringList{QString::fromUtf8(product)});
        m_list->topLevelItem(1)->setSelected(true);
        platform::ConnectUnblockedClick(m_button, &m_window, [this] { ++m_clicks; });
        platform::KeepSelectionWhileBlocked(*m_list);
        platform::ConnectUnblocked(m_list, &QTreeWidget::itemSelectionChanged, &m_window, &ListWindow::OnSelection);
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    void SelectOnly(int row)
    {
        m_list->clearSelection();
        m_list->topLevelItem(row)->setSelected(true);
        m_window.selectionChanges = 0;
    }

    QStringList Selected() const
    {
        QStringList products;
        for (const QTreeWidgetItem* item : m_list->selectedItems())
            products << item->text(0);
        return products;
    }

    ListWindow m_window;
    QPushButton* m_button = nullptr;
    QTreeWidget* m_list = nullptr;
    int m_clicks = 0;
};

TEST_F(GatedWindow, AClickRunsTheCommandOnceWhateverGaveItWhileNoBoxIsOpen)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"mouse", [this] { QTest::mouseClick(m_button, Qt::LeftButton); }},
        {"keyboard", [this] {
             m_button->setFocus();
             QTest::keyClick(m_button, Qt::Key_Space);
         }},
        {"click()", [this] { m_button->click(); }},
        {"bus", [this] {
             ASSERT_TRUE(bus::Press(m_button));
             QTest::qWait(bus::kClickDelayMs);
         }},
    };
    for (const auto& [name, way] : ways) {
        m_clicks = 0;
        way();
        EXPECT_EQ(m_clicks, 1) << name;
    }
}

TEST_F(GatedWindow, ABusPressDuringABoxRunsNothingWhenTheBoxOutlastsTheClickOrNot)
{
    // The bus's click comes a moment after its press: inside the box, or after the box has
    // closed, when the window is free again; both belong to the box.
    WithBoxOpen(m_window, [this](QMessageBox&) {
        ASSERT_TRUE(bus::Press(m_button));
        EXPECT_FALSE(m_button->isDown()) << "the button is not drawn pressed under the box";
        QTest::qWait(bus::kClickDelayMs);
    });
    EXPECT_EQ(m_clicks, 0) << "clicked inside the box";

    WithBoxOpen(m_window, [this](QMessageBox&) { ASSERT_TRUE(bus::Press(m_button)); });
    QTest::qWait(bus::kClickDelayMs);
    EXPECT_EQ(m_clicks, 0) << "clicked after the box";

    WithBoxOpen(m_window, [this](QMessageBox&) { m_button->click(); });
    EXPECT_EQ(m_clicks, 0) << "a direct click() inside the box";

    // The refused presses leave nothing behind: the next one counts.
    ASSERT_TRUE(bus::Press(m_button));
    QTest::qWait(bus::kClickDelayMs);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(GatedWindow, TheBusCannotChangeTheSelectedRowDuringABox)
{
    // Each change, made with "RedHat" selected, and the row it selects when no box is open. (A
    // single-selection list offers no way to deselect its row.)
    struct Case {
        const char* name;
        std::function<bool()> change;
        QStringList freeResult;
    };
    const Case cases[] = {
        {"toggle another row", [this] { return bus::ToggleRow(m_list, 2); }, {QStringLiteral("SuSE")}},
        {"select the first row", [this] { return bus::SelectRow(m_list, 0); }, {QStringLiteral("Mandrake")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectOnly(1);
        WithBoxOpen(m_window, [&](QMessageBox&) {
            c.change();
            EXPECT_EQ(Selected(), QStringList{QStringLiteral("RedHat")});
        });
        EXPECT_EQ(Selected(), QStringList{QStringLiteral("RedHat")});
        EXPECT_EQ(m_window.selectionChanges, 0);

        // With the box gone the same call changes the selection, and the handler follows.
        EXPECT_TRUE(c.change());
        EXPECT_EQ(Selected(), c.freeResult);
        EXPECT_GE(m_window.selectionChanges, 1);
    }
}

TEST_F(GatedWindow, TheBoxsOwnButtonsAnswerThroughTheBus)
{
    int chosen = 0;
    ModalScript script;
    script.Then([](QWidget* modal) { ASSERT_TRUE(bus::Press(qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No))); });
    script.Run([&] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Это можно купить..."), QStringLiteral("Купить 'RedHat'?"),
                        QMessageBox::Yes | QMessageBox::No, &m_window);
        box.setWindowModality(Qt::ApplicationModal);
        chosen = box.exec();
    });
    EXPECT_EQ(chosen, QMessageBox::No);
}

}  // namespace
