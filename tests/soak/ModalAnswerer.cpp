// The window soak's answers: Yes or No, OK, "угу", Enter, Escape or the close box.
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "AccessibleBus.h"
#include "RandomPlayer.h"
#include "platform/dialogs/CommandIds.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/templates/DialogIds.h"

namespace {

// How long an answered window may stay up before it counts as not closed by its answer: the
// player may wait inside it for the bus's clicks.
constexpr qint64 kPatienceMs = 10000;

enum class Way { Button, Enter, Escape, CloseBox };
constexpr int kWays = 4;

BoxIcon IconOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::NoIcon: return BoxIcon::None;
    case QMessageBox::Question: return BoxIcon::Question;
    case QMessageBox::Warning: return BoxIcon::Exclamation;
    default: return BoxIcon::Other;
    }
}

std::string TextOf(const CDialog& dialog, int id)
{
    const QWidget* control = dialog.GetDlgItem(id);
    return control != nullptr ? platform::GetWindowText(control).toStdString() : "(no control " + std::to_string(id) + ")";
}

void Press(QAbstractButton* button)
{
    if (button != nullptr)
        QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

ModalAnswerer::ModalAnswerer(RandomPlayer& player, QWidget* owner) : m_player(player), m_owner(owner)
{
    // Looks at every turn of the event loop, so that the player answers a window as soon as it
    // is up.
    m_script.SetPollInterval(0).SetPatience(kPatienceMs).AnswerEvery([this](QWidget* modal) { Answer(modal); });
    m_script.WhenNotClosed([this](QWidget* modal) {
        Interaction stuck = Describe(modal);
        stuck.kind = InteractionKind::Other;
        stuck.what += " that its answer did not close";
        m_interactions.push_back(stuck);
    });
}

void ModalAnswerer::SetBusPresses(std::function<void()> presses)
{
    m_busPresses = std::move(presses);
}

void ModalAnswerer::Run(const std::function<void()>& action)
{
    m_script.Run([this, &action] {
        action();
        if (std::exchange(m_busClicksToCome, false))
            QTest::qWait(bus::kClickDelayMs);
    });
}

std::vector<Interaction> ModalAnswerer::TakeInteractions()
{
    return std::exchange(m_interactions, {});
}

void ModalAnswerer::Answer(QWidget* modal)
{
    Interaction seen = Describe(modal);
    std::function<void()> close = ChooseAnswer(modal, seen);
    if (seen.kind != InteractionKind::Other && m_busPresses && m_player.PressesThroughTheBus()) {
        // From the box's own loop, not inside this poll, so that a window the presses opened
        // would still be met here. The bus clicks a button a moment after pressing it: the
        // player waits for that inside the box, or closes the box at once and the clicks come
        // after it, which Run waits for.
        seen.pressedThroughBus = true;
        const bool waitInside = m_player.Pick(2) == 0;
        seen.what += waitInside ? ", pressed through the bus until its clicks came"
                                : ", pressed through the bus and closed before its clicks came";
        m_busClicksToCome = m_busClicksToCome || !waitInside;
        QTimer::singleShot(0, modal, [this, waitInside, close = std::move(close)] {
            m_busPresses();
            if (waitInside)
                QTest::qWait(bus::kClickDelayMs);
            close();
        });
    } else {
        close();
    }
    m_interactions.push_back(seen);
}

Interaction ModalAnswerer::Describe(QWidget* modal) const
{
    Interaction seen;
    seen.what = modal->metaObject()->className();
    seen.caption = modal->windowTitle().toStdString();
    seen.ownedByMainWindow = modal->parentWidget() == m_owner;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = box->text().toStdString();
        seen.icon = IconOf(box->icon());
        const QMessageBox::StandardButtons buttons = box->standardButtons();
        if (buttons == (QMessageBox::Yes | QMessageBox::No))
            seen.kind = InteractionKind::Question;
        else if (buttons == QMessageBox::Ok)
            seen.kind = InteractionKind::Notice;
        return seen;
    }
    const auto* dialog = qobject_cast<CDialog*>(modal);
    if (dialog == nullptr)
        return seen;
    switch (dialog->GetTemplateId()) {
    case dlg::kFortune:
    case dlg::kLottery:
        seen.kind = InteractionKind::Card;
        seen.header = TextOf(*dialog, idc::kCardHeader);
        seen.text = TextOf(*dialog, idc::kCardText);
        break;
    case dlg::kCompInfo: {
        seen.kind = InteractionKind::SquareInfo;
        for (const int id : {idc::kProduct, idc::kCompany, idc::kOwner, idc::kPrice, idc::kShops})
            seen.fields.push_back(TextOf(*dialog, id));
        const QWidget* mortgaged = dialog->GetDlgItem(idc::kMortgaged);
        seen.mortgagedShown = mortgaged != nullptr && mortgaged->isVisible();
        break;
    }
    default: break;
    }
    return seen;
}

std::function<void()> ModalAnswerer::ChooseAnswer(QWidget* modal, Interaction& seen)
{
    if (seen.kind == InteractionKind::Other)
        return [modal] { ModalScript::ForceClose(modal); };
    auto* box = qobject_cast<QMessageBox*>(modal);
    auto way = static_cast<Way>(m_player.Pick(kWays));
    if (seen.kind == InteractionKind::Question) {
        // Yes is the button or Enter, which takes the default button; No is the button, Escape
        // or the close box.
        seen.yes = m_player.AnswersYes(seen.caption);
        static constexpr Way yesWays[] = {Way::Button, Way::Enter};
        static constexpr Way noWays[] = {Way::Button, Way::Escape, Way::CloseBox};
        way = seen.yes ? yesWays[m_player.Pick(2)] : noWays[m_player.Pick(3)];
    }
    static const char* const wayNames[] = {" closed by its button", " closed by Enter", " closed by Escape",
                                           " closed by its close box"};
    seen.what += wayNames[static_cast<int>(way)];
    switch (way) {
    case Way::Button: {
        QAbstractButton* button = nullptr;
        if (box != nullptr)
            button = box->button(seen.kind == InteractionKind::Question
                                     ? (seen.yes ? QMessageBox::Yes : QMessageBox::No)
                                     : QMessageBox::Ok);
        else
            button = qobject_cast<QPushButton*>(static_cast<CDialog*>(modal)->GetDlgItem(platform::kIdOk));
        return [button] { Press(button); };
    }
    case Way::Enter: return [modal] { ModalScript::Key(Qt::Key_Return)(modal); };
    case Way::Escape: return [modal] { ModalScript::Key(Qt::Key_Escape)(modal); };
    case Way::CloseBox: return [modal] { ModalScript::CloseBox()(modal); };
    }
    return [modal] { ModalScript::ForceClose(modal); };
}
