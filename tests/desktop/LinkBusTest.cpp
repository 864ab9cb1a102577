// The About box's links as a screen reader has them over the real accessibility bus (AT-SPI): a
// link with a press action, whose press answers at once while the open goes on and its error box
// comes afterwards. The calls are made with dbus-send, from outside the process, as a reader's.
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "FakeDesktop.h"
#include "ModalScript.h"
#include "ui/AboutDlg.h"

namespace {

// Found before a fake desktop narrows PATH.
const QString& DbusSend()
{
    static const QString path = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
    return path;
}

// A call that a reader makes; its output (the reply), or nothing when no reply came in 20 s.
// The window's event loop runs meanwhile, as it does while a reader waits for an answer.
struct Reply {
    bool answered = false;
    QString text;
    qint64 ms = 0;
};

Reply Call(const QString& address, const QStringList& call)
{
    QProcess send;
    QStringList arguments{QStringLiteral("--bus=") + address, QStringLiteral("--print-reply")};
    arguments += call;
    QElapsedTimer clock;
    clock.start();
    send.start(DbusSend(), arguments);
    Reply reply;
    reply.answered = QTest::qWaitFor([&send] { return send.state() == QProcess::NotRunning; }, 20000) &&
                     send.exitCode() == 0;
    reply.ms = clock.elapsed();
    reply.text = QString::fromLocal8Bit(send.readAllStandardOutput());
    if (send.state() != QProcess::NotRunning) {
        send.kill();
        send.waitForFinished();
    }
    return reply;
}

QString AccessibilityBusAddress()
{
    QProcess send;
    send.start(DbusSend(),
               {QStringLiteral("--session"), QStringLiteral("--print-reply=literal"), QStringLiteral("--dest=org.a11y.Bus"),
                QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress")});
    send.waitForFinished(5000);
    return QString::fromLocal8Bit(send.readAllStandardOutput()).trimmed();
}

class LinkBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            << "no accessibility bus: run under RunOnBus.sh";
        ASSERT_FALSE(DbusSend().isEmpty()) << "dbus-send is missing";
        m_address = AccessibilityBusAddress();
        ASSERT_FALSE(m_address.isEmpty());
    }

    // The program's name on the bus, as the registry lists it once the program has registered.
    QString ProgramOnTheBus()
    {
        QString name;
        (void)QTest::qWaitFor(
            [&] {
                const Reply children = Call(m_address, {QStringLiteral("--dest=org.a11y.atspi.Registry"),
                                                        QStringLiteral("/org/a11y/atspi/accessible/root"),
                                                        QStringLiteral("org.a11y.atspi.Accessible.GetChildren")});
                const QRegularExpressionMatch match =
                    QRegularExpression(QStringLiteral("string \"(:[0-9.]+)\"")).match(children.text);
                name = match.hasMatch() ? match.captured(1) : QString();
                return !name.isEmpty();
            },
            10000);
        return name;
    }

    QString m_address;
};

TEST_F(LinkBusTest, TheReadersPressOfALinkAnswersAtOnceAndTheOpensBoxComesAfter)
{
    FakeDesktop desktop;  // no opener and no browser: the open fails, with its box
    CAboutDlg about;
    Reply role;
    Reply action;
    Reply press;
    ModalScript script;
    script
        .Then([&](QWidget* shown) {
            // From the box's own loop: the bus's calls come there, not inside the script.
            QTimer::singleShot(0, shown, [&] {
                const QString program = ProgramOnTheBus();
                ASSERT_FALSE(program.isEmpty()) << "the program did not register on the bus";
                const QString path = QStringLiteral("/org/a11y/atspi/accessible/%1")
                                         .arg(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&about.m_mailLink)));
                const QString destination = QStringLiteral("--dest=") + program;
                role = Call(m_address, {destination, path, QStringLiteral("org.a11y.atspi.Accessible.GetRoleName")});
                action = Call(m_address, {destination, path, QStringLiteral("org.a11y.atspi.Action.GetName"),
                                          QStringLiteral("int32:0")});
                press = Call(m_address, {destination, path, QStringLiteral("org.a11y.atspi.Action.DoAction"),
                                         QStringLiteral("int32:0")});
            });
        })
        // The error box stays up a while: a press that ran the click inside the call would answer
        // only once the box had gone.
        .Then([](QWidget* box) {
            QTimer::singleShot(1500, box, [box] { ModalScript::Press(QMessageBox::Ok)(box); });
        })
        .Then([](QWidget* shown) { shown->close(); });
    script.RunModal(about);

    EXPECT_TRUE(role.text.contains(QStringLiteral("\"link\""))) << role.text.toStdString();
    EXPECT_TRUE(action.text.contains(QStringLiteral("\"Press\""), Qt::CaseInsensitive)) << action.text.toStdString();
    ASSERT_TRUE(press.answered) << "no answer to the press";
    EXPECT_TRUE(press.text.contains(QStringLiteral("boolean true"))) << press.text.toStdString();
    EXPECT_LT(press.ms, 1000) << "the press answered after " << press.ms << " ms";
    ASSERT_EQ(script.Seen().size(), 3u) << "the failed open's box came";
    EXPECT_EQ(script.Seen()[1].className, QStringLiteral("QMessageBox"));
}

}  // namespace
