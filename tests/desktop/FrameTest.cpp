// The frames of the game's windows as the window manager (openbox) has them, read back from the X
// server with xprop, and what the player's double-click, the manager's minimising and a panel do
// to them; the links' hover by the real pointer, with no grab.
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "ScreenColours.h"
#include "XInput.h"
#include "platform/dialogs/MessageBox.h"
#include "ui/AboutDlg.h"
#include "ui/CardDialog.h"
#include "ui/CompInfo.h"

namespace {

// The Motif hints' bits that the frame asks for.
constexpr unsigned kFuncResize = 0x02;
constexpr unsigned kFuncMinimize = 0x08;
constexpr unsigned kFuncMaximize = 0x10;
constexpr unsigned kFuncClose = 0x20;
constexpr unsigned kDecorMinimize = 0x20;
constexpr unsigned kDecorMaximize = 0x40;

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    EXPECT_TRUE(process.waitForFinished(5000)) << program.toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// What xprop prints of one property of the window: "NAME(TYPE) = value".
QString Property(const QWidget* window, const char* name)
{
    return RunTool(QStringLiteral("xprop"),
               {QStringLiteral("-id"), QString::number(window->winId()), QString::fromLatin1(name)});
}

struct MotifHints {
    unsigned functions = 0;
    unsigned decorations = 0;
};

// The functions and decorations the window asks for, each bit set for one it has: a field the
// flags leave out gives everything, and one with its "all" bit gives all but the bits listed.
MotifHints MotifHintsOf(const QWidget* window)
{
    // "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x2e, 0x3e, 0x0, 0x0": flags, functions, decorations.
    const QString line = Property(window, "_MOTIF_WM_HINTS");
    const QStringList values = line.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    EXPECT_GE(values.size(), 3) << line.toStdString();
    if (values.size() < 3)
        return {};
    const unsigned flags = values[0].trimmed().toUInt(nullptr, 16);
    const auto field = [](bool given, unsigned bits) {
        constexpr unsigned kAll = 0x01;
        if (!given)
            return ~0u;
        return (bits & kAll) != 0 ? ~bits : bits;
    };
    return {field((flags & 0x1) != 0, values[1].trimmed().toUInt(nullptr, 16)),
            field((flags & 0x2) != 0, values[2].trimmed().toUInt(nullptr, 16))};
}

bool IsMaximisedForTheManager(const QWidget* window)
{
    return Property(window, "_NET_WM_STATE").contains(QStringLiteral("MAXIMIZED"));
}

// A double-click with the real pointer on the middle of the window's title bar, where openbox's
// default bindings maximise a window that may be maximised.
void DoubleClickTheTitle(const XInput& input, const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    ASSERT_GT(client.top(), frame.top()) << "the window has no title bar";
    input.MoveTo(QPoint(client.center().x(), (frame.top() + client.top()) / 2));
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                    QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

class FrameTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "these tests need an X display";
        ASSERT_TRUE(m_input.Available()) << "xdotool is missing";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) << "xprop is missing";
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog, 5000));
        // The manager sets the allowed actions once it has framed the window.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Property(&m_dialog, "_NET_WM_ALLOWED_ACTIONS").contains("not found"); },
                                    5000));
    }

    XInput m_input;
};

TEST_F(FrameTest, TheMainWindowAsksForAResizableFrameAndAMinimiseBoxWithoutAMaximiseBox)
{
    const MotifHints hints = MotifHintsOf(&m_dialog);
    EXPECT_EQ(hints.functions & kFuncMaximize, 0u);
    EXPECT_EQ(hints.decorations & kDecorMaximize, 0u);
    EXPECT_NE(hints.functions & kFuncMinimize, 0u);
    EXPECT_NE(hints.decorations & kDecorMinimize, 0u);
    EXPECT_NE(hints.functions & kFuncResize, 0u);
    EXPECT_NE(hints.functions & kFuncClose, 0u);
    const QString actions = Property(&m_dialog, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE"))) << actions.toStdString();
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE"))) << actions.toStdString();
    // openbox lists the maximise actions for every window it lets the player resize, whatever the
    // window's hints: the window itself refuses the state, which the next test shows.
}

TEST_F(FrameTest, ADoubleClickOnTheTitleLeavesTheMainWindowAsItWas)
{
    // A plain resizable window is maximised by the same double-click: the click is the manager's.
    QWidget witness;
    witness.setWindowTitle(QStringLiteral("witness"));
    witness.resize(300, 200);
    witness.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&witness));
    QTest::qWait(300);
    DoubleClickTheTitle(m_input, &witness);
    EXPECT_TRUE(QTest::qWaitFor([&] { return witness.isMaximized(); }, 3000)) << "the double-click maximises nothing";
    witness.close();

    m_dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog, 5000));
    const QRect before = m_dialog.geometry();
    DoubleClickTheTitle(m_input, &m_dialog);
    QTest::qWait(1000);
    EXPECT_FALSE(m_dialog.isMaximized());
    EXPECT_FALSE(IsMaximisedForTheManager(&m_dialog)) << Property(&m_dialog, "_NET_WM_STATE").toStdString();
    EXPECT_EQ(m_dialog.size(), QSize(677, 578));
    EXPECT_EQ(m_dialog.geometry(), before);
}

// Each kind of box the game opens, over the main window.
class BoxFrameTest : public FrameTest, public ::testing::WithParamInterface<const char*> {
protected:
    void Open(const std::function<void(QWidget* box)>& inside)
    {
        ModalScript script;
        script.Then([&](QWidget* box) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(box, 5000));
            inside(box);
            if (box->isVisible())
                ModalScript::ForceClose(box);
        });
        const std::string kind = GetParam();
        script.Run([&] {
            if (kind == "MessageBox") {
                platform::AfxMessageBox(QStringLiteral("Наличных не хватает"), platform::kMbOk);
            } else if (kind == "QuestionBox") {
                platform::AfxMessageBox(QStringLiteral("Купить?"), platform::kMbYesNo | platform::kMbIconQuestion);
            } else if (kind == "AboutBox") {
                CAboutDlg().DoModal();
            } else if (kind == "SquareInformation") {
                CCompInfo().DoModal();
            } else if (kind == "Fortune") {
                CFortune([] { return Card{"Копаясь в мусорном баке, вы нашли $100.", 100}; }).DoModal();
            } else if (kind == "Lottery") {
                CLottery([] { return Card{"Государственная лотерея: $10", 10}; }).DoModal();
            }
        });
        EXPECT_EQ(script.Seen().size(), 1u);
    }
};

TEST_P(BoxFrameTest, AsksForTheCloseBoxAlone)
{
    Open([](QWidget* box) {
        const MotifHints hints = MotifHintsOf(box);
        EXPECT_NE(hints.functions & kFuncClose, 0u);
        EXPECT_EQ(hints.functions & (kFuncMinimize | kFuncMaximize), 0u);
        EXPECT_EQ(hints.decorations & (kDecorMinimize | kDecorMaximize), 0u);
        // A fixed frame: nothing for the manager to resize or maximise.
        const QString actions = Property(box, "_NET_WM_ALLOWED_ACTIONS");
        EXPECT_FALSE(actions.contains(QStringLiteral("MAXIMIZE"))) << actions.toStdString();
        EXPECT_FALSE(actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE"))) << actions.toStdString();
    });
}

// openbox minimises a box when asked, whatever its hints, and the game's main window with it: the
// box puts itself back, and the game with it, still open for an answer.
TEST_P(BoxFrameTest, AMinimisedBoxComesBackWithTheGame)
{
    Open([this](QWidget* box) {
        bool minimised = false;
        QObject watch;
        QObject::connect(box->windowHandle(), &QWindow::windowStateChanged, &watch,
                         [&minimised](Qt::WindowState state) { minimised = minimised || state == Qt::WindowMinimized; });
        // As the player's click on the manager's minimise button does; a manager that is still
        // starting up lets the first request go, so it is asked again until it has minimised.
        for (int asked = 0; asked < 10 && !minimised; ++asked) {
            RunTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(box->winId())});
            (void)QTest::qWaitFor([&] { return minimised; }, 300);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return minimised; }, 3000)) << "the manager did not minimise the box";
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->isVisible() && !box->isMinimized() && box->isActiveWindow(); },
                                    3000))
            << "the box stayed minimised";
        EXPECT_FALSE(Property(box, "_NET_WM_STATE").contains(QStringLiteral("HIDDEN")));
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                return !m_dialog.isMinimized() && !Property(&m_dialog, "_NET_WM_STATE").contains(QStringLiteral("HIDDEN"));
            },
            3000))
            << "the game stayed hidden";
        EXPECT_EQ(QApplication::activeModalWidget(), box);
    });
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfBox, BoxFrameTest,
                         ::testing::Values("MessageBox", "QuestionBox", "AboutBox", "SquareInformation", "Fortune",
                                           "Lottery"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The pointer over an About link and off it, on a real display: the hover colour while it is over
// the link, the resting colour once it has left, the hand cursor, and no grab of the pointer.
TEST_F(FrameTest, TheLinksHoverFollowsThePointerWithoutAGrab)
{
    CAboutDlg about;
    ModalScript script;
    script.Then([&](QWidget* box) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(box, 5000));
        CHyperLink& link = about.m_homePageLink;
        EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
        // From a corner of the screen, once the manager has framed the box where it stays.
        const QRect screen = box->screen()->geometry();
        m_input.MoveTo(screen.bottomRight() - QPoint(5, 5));
        QTest::qWait(300);
        m_input.MoveTo(link.mapToGlobal(link.rect().center()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return link.OnCtlColor() == QColor(255, 92, 0); }, 3000));
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        // Off the link and out of the box in one jump: no move over the box outside the link.
        m_input.MoveTo(screen.bottomRight() - QPoint(5, 5));
        EXPECT_TRUE(QTest::qWaitFor([&] { return link.OnCtlColor() == kLinkColour; }, 3000))
            << "the link kept its hover colour";
        m_input.MoveTo(link.mapToGlobal(link.rect().center()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return link.OnCtlColor() == QColor(255, 92, 0); }, 3000));
        m_input.Key(QStringLiteral("Escape"));
    });
    script.RunModal(about);
}

// A panel along the top of the screen: the game's window opens below it, its client area the same.
TEST(WorkAreaTest, TheMainWindowOpensBelowATopPanel)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QScreen* screen = QGuiApplication::primaryScreen();
    const int panelHeight = 40;
    QWidget panel;
    panel.setWindowTitle(QStringLiteral("panel"));
    panel.setGeometry(0, 0, screen->geometry().width(), panelHeight);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // The strut of a top panel, in device pixels: left, right, top, bottom.
    const int top = qRound(panelHeight * screen->devicePixelRatio());
    RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(panel.winId()), QStringLiteral("-f"),
                                  QStringLiteral("_NET_WM_STRUT"), QStringLiteral("32c"), QStringLiteral("-set"),
                                  QStringLiteral("_NET_WM_STRUT"), QStringLiteral("0,0,%1,0").arg(top)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->availableGeometry().top() >= panelHeight; }, 5000))
        << "the manager took no work area from the panel";

    ScriptedRuntime runtime;
    CZalvoraDlg dialog(runtime);
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(300);
    EXPECT_GE(dialog.frameGeometry().top(), screen->availableGeometry().top())
        << "the frame at " << dialog.frameGeometry().top() << ", the work area from " << screen->availableGeometry().top();
    EXPECT_TRUE(screen->availableGeometry().contains(dialog.frameGeometry()));
    EXPECT_EQ(dialog.size(), QSize(677, 578));
}

}  // namespace
