// Answers the modal windows that an action opens, in order, and records what each one showed.
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class CDialog;
class QWidget;

// What a modal window showed when it came up.
struct ModalSeen {
    QString className;    // "QMessageBox", "CAboutDlg", ...
    QString caption;
    QString text;         // a message box's text
    QStringList buttons;  // a message box's button texts, as shown
    QMessageBox::StandardButtons standardButtons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
};

class ModalScript {
public:
    using Answer = std::function<void(QWidget* modal)>;

    // The answer to the next modal window.
    ModalScript& Then(Answer answer);
    // The answer to every modal window that comes when no answer of Then is left, instead of a
    // failure: for runs whose windows a player chooses the answers to as they come.
    ModalScript& AnswerEvery(Answer answer);
    // What to do with a window that its answer has not closed after patienceMs, instead of
    // failing the test; the window is closed afterwards all the same.
    ModalScript& WhenNotClosed(std::function<void(QWidget* modal)> note);
    // How long an answered window may stay up (10 s unless given), and how often the script
    // looks for a new window (every 5 ms unless given; 0: at every turn of the event loop).
    ModalScript& SetPatience(qint64 patienceMs);
    ModalScript& SetPollInterval(int intervalMs);
    // Runs action; each modal window that becomes active meanwhile gets the next answer. A modal
    // window with no answer left, an answer left unused, or a window that an answer did not
    // close fails the test (and the window is closed, so the test goes on).
    void Run(const std::function<void()>& action);
    // Runs the dialog modally under the script; gives what DoModal gives.
    int RunModal(CDialog& dialog);
    // Runs action with a script of these answers; gives what the modal windows showed.
    static std::vector<ModalSeen> RunWith(std::vector<Answer> answers, const std::function<void()>& action);

    const std::vector<ModalSeen>& Seen() const;

    // Clicks a message box's standard button.
    static Answer Press(QMessageBox::StandardButton button);
    // Clicks the window's push button that reads text.
    static Answer Click(const QString& text);
    // Types a key into the modal window's focused control.
    static Answer Key(Qt::Key key);
    // Asks the window to close, as its close box does.
    static Answer CloseBox();
    // Closes a window that no answer closed, so the run can go on.
    static void ForceClose(QWidget* modal);

private:
    void Poll();

    std::deque<Answer> m_answers;
    Answer m_everyAnswer;
    std::function<void(QWidget*)> m_notClosed;
    std::vector<ModalSeen> m_seen;
    QPointer<QWidget> m_answered;
    QElapsedTimer m_sinceAnswer;
    qint64 m_patienceMs = 10000;
    int m_pollMs = 5;
};
