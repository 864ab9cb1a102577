// Modal windows answered from a timer inside their own modal loops.
#include "ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "WindowMouse.h"
#include "platform/dialogs/Dialog.h"

namespace {

ModalSeen Describe(QWidget* modal)
{
    ModalSeen seen;
    seen.className = QString::fromUtf8(modal->metaObject()->className());
    seen.caption = modal->windowTitle();
    seen.owner = modal->parentWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = box->text();
        seen.standardButtons = box->standardButtons();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
    }
    return seen;
}

// The click goes to the window, as the player's does: grabs and mouse-transparent controls act
// as on the desktop.
void ClickWithMouse(QWidget* target)
{
    ASSERT_NE(target->window()->windowHandle(), nullptr) << "the window of the button is not shown";
    windowmouse::Click(target, Qt::LeftButton);
}

}  // namespace

void ModalScript::ForceClose(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(-2);
    else
        modal->close();
}

ModalScript& ModalScript::Then(Answer answer)
{
    m_answers.push_back(std::move(answer));
    return *this;
}

ModalScript& ModalScript::AnswerEvery(Answer answer)
{
    m_everyAnswer = std::move(answer);
    return *this;
}

ModalScript& ModalScript::WhenNotClosed(std::function<void(QWidget* modal)> note)
{
    m_notClosed = std::move(note);
    return *this;
}

ModalScript& ModalScript::SetPatience(qint64 patienceMs)
{
    m_patienceMs = patienceMs;
    return *this;
}

ModalScript& ModalScript::SetPollInterval(int intervalMs)
{
    m_pollMs = intervalMs;
    return *this;
}

void ModalScript::Run(const std::function<void()>& action)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [this] { Poll(); });
    poll.start(m_pollMs);
    action();
    poll.stop();
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " answer(s) left: a modal window did not open";
}

int ModalScript::RunModal(CDialog& dialog)
{
    int result = 0;
    Run([&] { result = dialog.DoModal(); });
    return result;
}

std::vector<ModalSeen> ModalScript::RunWith(std::vector<Answer> answers, const std::function<void()>& action)
{
    ModalScript script;
    for (Answer& answer : answers)
        script.Then(std::move(answer));
    script.Run(action);
    return script.Seen();
}

const std::vector<ModalSeen>& ModalScript::Seen() const
{
    return m_seen;
}

void ModalScript::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible())
        return;
    if (modal == m_answered) {
        if (m_sinceAnswer.hasExpired(m_patienceMs)) {
            if (m_notClosed)
                m_notClosed(modal);
            else
                ADD_FAILURE() << "the answer did not close \"" << modal->windowTitle().toStdString() << "\"";
            ForceClose(modal);
        }
        return;
    }
    // A box is answered once it is on the screen: on a real display under load a click that comes
    // before the window manager has mapped it may never reach its button.
    if (modal->windowHandle() == nullptr || !modal->windowHandle()->isExposed())
        return;
    m_seen.push_back(Describe(modal));
    m_answered = modal;
    m_sinceAnswer.start();
    if (m_answers.empty() && m_everyAnswer) {
        m_everyAnswer(modal);
        return;
    }
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected modal window \"" << modal->windowTitle().toStdString() << "\": "
                      << m_seen.back().text.toStdString();
        ForceClose(modal);
        return;
    }
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    answer(modal);
}

ModalScript::Answer ModalScript::Press(QMessageBox::StandardButton button)
{
    return [button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "not a message box: " << modal->windowTitle().toStdString();
        QAbstractButton* target = box->button(button);
        ASSERT_NE(target, nullptr) << "the box has no such button";
        ClickWithMouse(target);
    };
}

ModalScript::Answer ModalScript::Click(const QString& text)
{
    return [text](QWidget* modal) {
        QPushButton* target = nullptr;
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
            if (button->text() == text)
                target = button;
        }
        ASSERT_NE(target, nullptr) << "no \"" << text.toStdString() << "\" button";
        ClickWithMouse(target);
    };
}

ModalScript::Answer ModalScript::Key(Qt::Key key)
{
    return [key](QWidget* modal) {
        QWidget* focused = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
        QTest::keyClick(focused, key);
    };
}

ModalScript::Answer ModalScript::CloseBox()
{
    return [](QWidget* modal) {
        // What the desktop does for the close box: a close request to the window.
        ASSERT_NE(modal->windowHandle(), nullptr);
        modal->windowHandle()->close();
    };
}
