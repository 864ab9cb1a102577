// Reading Orca's debug file as it grows.
#include "OrcaLog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    bool met = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        met = done();
        if (met || elapsed.elapsed() >= timeoutMs)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    return met;
}

void RunEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

OrcaLog::OrcaLog()
    : m_path(qEnvironmentVariable("ZALVORA_ORCA_LOG"))
{
}

bool OrcaLog::Available() const
{
    return !m_path.isEmpty();
}

void OrcaLog::ReadNew()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(m_read))
        return;
    const QByteArray fresh = file.readAll();
    m_read += fresh.size();
    QByteArray text = m_partLine + fresh;
    // A line not yet ended waits for the rest.
    const qsizetype end = text.lastIndexOf('\n');
    m_partLine = text.mid(end + 1);
    text.truncate(end + 1);
    // The utterance's quotes are followed by its voice, if any: a dictionary that opens on the same
    // line, and which Orca 51 goes on writing over the lines below once it holds a voice family.
    // The text may hold quotes of its own, never one followed by the start of such a dictionary.
    static const QRegularExpression speech(QStringLiteral("SPEECH OUTPUT: '(.*?)'\\s*(\\{(\\}|'[\\w-]+': ).*)?$"));
    for (const QByteArray& line : text.split('\n')) {
        if (!line.contains("SPEECH OUTPUT: "))
            continue;
        const QRegularExpressionMatch match = speech.match(QString::fromUtf8(line));
        if (match.hasMatch())
            m_said << match.captured(1);
    }
}

QStringList OrcaLog::TakeOnceQuiet(int quietMs, int timeoutMs)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    ReadNew();
    qsizetype seen = m_said.size();
    RunEventsUntil([&] {
        ReadNew();
        if (m_said.size() != seen) {
            seen = m_said.size();
            quiet.restart();
        }
        return quiet.elapsed() >= quietMs || total.elapsed() >= timeoutMs;
    }, timeoutMs);
    const QStringList taken = m_said.mid(m_taken);
    m_taken = m_said.size();
    return taken;
}

bool OrcaLog::WaitFor(const QString& text, int timeoutMs)
{
    return RunEventsUntil([&] {
        ReadNew();
        return std::any_of(m_said.begin() + m_taken, m_said.end(),
                           [&](const QString& said) { return said.contains(text); });
    }, timeoutMs);
}
