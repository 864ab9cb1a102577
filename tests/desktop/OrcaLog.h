// What Orca said, read from its debug file: each utterance is a line "SPEECH OUTPUT: '…'".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Runs the event loop until done holds or timeoutMs has passed; gives done. Orca asks the window
// for everything it says, over the bus: QTest's waits sleep between turns of the loop, which
// makes each of those calls wait, and Orca falls seconds behind the game.
bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs);
void RunEventsFor(int ms);

class OrcaLog {
public:
    // The file named by ZALVORA_ORCA_LOG, where the run's Orca writes.
    OrcaLog();

    bool Available() const;
    // Waits until Orca has said nothing new for quietMs (at most timeoutMs in all) and gives what
    // it said since the last take.
    QStringList TakeOnceQuiet(int quietMs = 1500, int timeoutMs = 30000);
    // Waits until an utterance containing text has been said since the last take.
    bool WaitFor(const QString& text, int timeoutMs = 20000);

private:
    // Reads what the file gained since the last read: the window's thread must not stall on a
    // file that grows by megabytes, since Orca asks the window for everything it says.
    void ReadNew();

    QString m_path;
    qint64 m_read = 0;
    QByteArray m_partLine;
    QStringList m_said;
    qsizetype m_taken = 0;
};
