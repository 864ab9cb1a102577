// Modal runs driven by timers from inside their own event loops.
#include "ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Dialog.h"

namespace {

constexpr int kPatienceMs = 10000;
constexpr int kPollMs = 10;

}  // namespace

const char* CloseWayName(CloseWay way)
{
    switch (way) {
    case CloseWay::Button: return "Button";
    case CloseWay::Enter: return "Enter";
    case CloseWay::Escape: return "Escape";
    case CloseWay::CloseBox: return "CloseBox";
    }
    return "?";
}

void CloseDialog(QDialog& dialog, CloseWay way)
{
    QWidget* focused = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    switch (way) {
    case CloseWay::Button: {
        QPushButton* ok = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("угу"))
                ok = button;
        }
        ASSERT_NE(ok, nullptr) << "no \"угу\" button";
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    }
    case CloseWay::Enter: QTest::keyClick(focused, Qt::Key_Return); break;
    case CloseWay::Escape: QTest::keyClick(focused, Qt::Key_Escape); break;
    case CloseWay::CloseBox:
        // What the window manager does for the close box: a close request to the window.
        ASSERT_NE(dialog.windowHandle(), nullptr);
        dialog.windowHandle()->close();
        break;
    }
}

void WhenModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, match = std::move(match), act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool found = modal != nullptr && modal->isVisible() && match(modal);
        if (!found && clock->elapsed() < kPatienceMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (found) {
            act(modal);
            return;
        }
        ADD_FAILURE() << "the expected modal window did not open";
        // Whatever is open instead is ended, so that the test goes on to report.
        if (auto* other = qobject_cast<QDialog*>(modal))
            other->done(-2);
    });
    poll->start(kPollMs);
}

int RunModal(CDialog& dialog, std::function<void(CDialog&)> whileOpen)
{
    auto finished = std::make_shared<bool>(false);
    WhenModal([&dialog](QWidget* modal) { return modal == &dialog; },
              [&dialog, finished, whileOpen = std::move(whileOpen)](QWidget*) {
                  whileOpen(dialog);
                  QTimer::singleShot(kPatienceMs, &dialog, [&dialog, finished] {
                      if (*finished || !dialog.isVisible())
                          return;
                      ADD_FAILURE() << "the dialog was left open";
                      dialog.done(-2);
                  });
              });
    const int result = dialog.DoModal();
    *finished = true;
    return result;
}

std::vector<QString> ModalsOpenedBy(const std::function<void()>& action)
{
    std::vector<QString> captions;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&captions] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        captions.push_back(modal->windowTitle());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(-2);
        else
            modal->close();
    });
    poll.start(kPollMs);
    action();
    return captions;
}
