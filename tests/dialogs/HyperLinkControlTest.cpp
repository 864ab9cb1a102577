// The hyperlink label: attaching, fitting to its text, colours by state, hover, cursor, tooltip
// and what a click does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPalette>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <QtMath>
#include <memory>

#include "FakeShell.h"
#include "ModalScript.h"
#include "ScreenColours.h"
#include "WindowMouse.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"
#include "ui/HyperLink.h"

namespace {

const QColor kHover(255, 92, 0);

// A shown window with a static label in it, attached the way the data exchange attaches one.
class HyperLinkTest : public ::testing::Test {
protected:
    HyperLinkTest()
    {
        m_host.resize(400, 120);
        m_host.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        m_link.setGeometry(kPlace);
        m_link.setFont(m_host.font());
        m_link.setWordWrap(true);
        platform::SetWindowStyle(&m_link, style::SS_LEFT);
        m_host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_host));
    }

    void Attach(const QString& text)
    {
        platform::SetWindowText(&m_link, text);
        m_link.PreSubclassWindow();
    }

    QSize TextExtent(const QString& text) const
    {
        return {qCeil(QFontMetricsF(m_link.font()).horizontalAdvance(text)), QFontMetrics(m_link.font()).height()};
    }

    bool ShowsColour(const QColor& colour)
    {
        const QImage image = m_link.grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    }

    // The last column of the label showing the colour, or -1.
    int RightmostColumnOf(const QColor& colour)
    {
        const QImage image = m_link.grab().toImage();
        for (int x = image.width() - 1; x >= 0; --x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixelColor(x, y) == colour)
                    return x;
            }
        }
        return -1;
    }

    QString ToolTipShown()
    {
        QToolTip::hideText();
        const QPoint inside(2, 2);
        QHelpEvent help(QEvent::ToolTip, inside, m_link.mapToGlobal(inside));
        QApplication::sendEvent(&m_link, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    static constexpr QRect kPlace{10, 20, 300, 30};
    QWidget m_host;
    CHyperLink m_link{&m_host};
};

TEST_F(HyperLinkTest, LabelTextIsTheTargetUntilSetUrlReplacesIt)
{
    FakeShell shell;
    Attach(QStringLiteral("mailto: someone@example.org"));
    EXPECT_EQ(ToolTipShown(), QStringLiteral("mailto: someone@example.org"));
    windowmouse::Click(&m_link, Qt::LeftButton, {}, QPoint(3, 3));

    m_link.SetUrl("mailto:someone@example.org");
    EXPECT_EQ(ToolTipShown(), QStringLiteral("mailto:someone@example.org"));
    EXPECT_EQ(m_link.text(), QStringLiteral("mailto: someone@example.org"));
    windowmouse::Click(&m_link, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(shell.m_calls,
              (std::vector<std::string>{"open mailto: someone@example.org", "open mailto:someone@example.org"}));
}

TEST_F(HyperLinkTest, EmptyLabelShowsTheTargetSetBeforeAttaching)
{
    FakeShell shell;
    m_link.SetUrl("https://www.example.org/");
    Attach(QString());
    EXPECT_EQ(m_link.text(), QStringLiteral("https://www.example.org/"));
    EXPECT_EQ(platform::GetWindowText(&m_link), QStringLiteral("https://www.example.org/"));
    windowmouse::Click(&m_link, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(shell.m_calls, std::vector<std::string>{"open https://www.example.org/"});
}

TEST_F(HyperLinkTest, TargetSetBeforeAttachingOutlivesTheLabelText)
{
    FakeShell shell;
    m_link.SetUrl("https://www.example.org/");
    Attach(QStringLiteral("Home page"));
    EXPECT_EQ(m_link.text(), QStringLiteral("Home page"));
    EXPECT_EQ(ToolTipShown(), QStringLiteral("https://www.example.org/"));
    windowmouse::Click(&m_link, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(shell.m_calls, std::vector<std::string>{"open https://www.example.org/"});
}

TEST_F(HyperLinkTest, AttachingMakesTheLabelALink)
{
    Attach(QStringLiteral("link"));
    EXPECT_TRUE(platform::GetWindowStyle(&m_link) & style::SS_NOTIFY);
    EXPECT_FALSE(m_link.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(m_link.font().underline());
    EXPECT_EQ(m_link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(ShowsColour(kLinkColour));
}

TEST_F(HyperLinkTest, SettersBeforeAttachingOnlyStore)
{
    m_link.SetUrl("https://www.example.org/");
    m_link.SetHoverCursor(QCursor(Qt::CrossCursor));
    EXPECT_EQ(m_link.geometry(), kPlace);
    EXPECT_FALSE(m_link.font().underline());
    EXPECT_EQ(m_link.cursor().shape(), Qt::ArrowCursor);

    Attach(QStringLiteral("link"));
    EXPECT_TRUE(m_link.font().underline());
    EXPECT_EQ(m_link.cursor().shape(), Qt::CrossCursor);
    // None stands for the hand again.
    m_link.SetHoverCursor(std::nullopt);
    EXPECT_EQ(m_link.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(HyperLinkTest, LeftAlignedLabelKeepsItsCornerAndTakesTheTextsSize)
{
    const QString text = QStringLiteral("http://www.example.org/zalvora/");
    Attach(text);
    EXPECT_EQ(m_link.geometry(), QRect(kPlace.topLeft(), TextExtent(text)));
    // The whole text stands on the one line the label has: its underline runs to the right edge.
    EXPECT_GE(RightmostColumnOf(kLinkColour), m_link.width() - 3);
}

TEST_F(HyperLinkTest, ANewTargetFitsTheLabelToItsTextAgain)
{
    Attach(QStringLiteral("short"));
    m_link.setGeometry(kPlace);
    m_link.SetUrl("https://www.example.org/");
    EXPECT_EQ(m_link.geometry(), QRect(kPlace.topLeft(), TextExtent(QStringLiteral("short"))));
}

TEST_F(HyperLinkTest, ColourFollowsHoverOverEitherVisitedState)
{
    FakeShell shell;
    Attach(QStringLiteral("http://www.example.org/zalvora/"));
    const QPoint inside(3, 3);
    const QPoint outside(m_link.width() + 20, m_link.height() + 20);
    // The pointer starts away from the link, wherever an earlier test left it.
    windowmouse::Move(&m_host, m_host.rect().bottomRight());
    for (const bool visited : {false, true}) {
        SCOPED_TRACE(visited ? "visited" : "not visited");
        const QColor resting = visited ? kVisitedLinkColour : kLinkColour;
        if (visited) {
            // A successful open marks it visited; the pointer is then moved off.
            windowmouse::Click(&m_link, Qt::LeftButton, {}, inside);
            windowmouse::Move(&m_link, inside + QPoint(2, 0));
            windowmouse::Move(&m_link, outside + QPoint(2, 0));
        }
        EXPECT_EQ(m_link.OnCtlColor(), resting);

        windowmouse::Move(&m_link, inside);
        EXPECT_EQ(m_link.OnCtlColor(), kHover);
        EXPECT_TRUE(ShowsColour(kHover));
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the hover takes no grab of the pointer";

        // A second move inside changes nothing; a move off ends the hover.
        windowmouse::Move(&m_link, inside + QPoint(1, 0));
        EXPECT_EQ(m_link.OnCtlColor(), kHover);
        windowmouse::Move(&m_link, outside);
        EXPECT_EQ(m_link.OnCtlColor(), resting);
        EXPECT_TRUE(ShowsColour(resting));
        EXPECT_FALSE(ShowsColour(kHover));
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
}

// The pointer leaves the whole window from over the link, as on a desktop that sends the window
// no move outside it (Wayland gives no grab to a window that is not a popup): the window's leave
// event alone ends the hover, and the pointer's coming back starts it again.
TEST_F(HyperLinkTest, LeavingTheWindowFromTheLinkEndsTheHover)
{
    Attach(QStringLiteral("http://www.example.org/zalvora/"));
    windowmouse::Move(&m_link, QPoint(3, 3));
    ASSERT_EQ(m_link.OnCtlColor(), kHover);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_host.windowHandle(), &leave);
    EXPECT_EQ(m_link.OnCtlColor(), kLinkColour);
    EXPECT_TRUE(ShowsColour(kLinkColour));
    EXPECT_FALSE(ShowsColour(kHover));

    windowmouse::Move(&m_link, QPoint(4, 4));
    EXPECT_EQ(m_link.OnCtlColor(), kHover);
}

// A press on the link held and dragged off it: the moves come to the link, which lets the hover go
// as soon as one lies outside.
TEST_F(HyperLinkTest, DraggingOffTheLinkWithTheButtonHeldEndsTheHover)
{
    FakeShell shell;
    Attach(QStringLiteral("http://www.example.org/zalvora/"));
    windowmouse::Move(&m_link, QPoint(3, 3));
    windowmouse::Press(&m_link, Qt::LeftButton, {}, QPoint(3, 3));
    windowmouse::Move(&m_link, QPoint(4, 4));
    EXPECT_EQ(m_link.OnCtlColor(), kHover) << "the first move after the click takes the hover again";
    windowmouse::Move(&m_link, QPoint(m_link.width() + 30, 3));
    EXPECT_NE(m_link.OnCtlColor(), kHover);
    windowmouse::Release(&m_link, Qt::LeftButton, {}, QPoint(m_link.width() + 30, 3));
    EXPECT_EQ(shell.m_calls.size(), 1u);
}

TEST_F(HyperLinkTest, SuccessfulClickMarksTheLinkVisited)
{
    FakeShell shell;
    Attach(QStringLiteral("http://www.example.org/zalvora/"));
    windowmouse::Click(&m_link, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(shell.m_calls, std::vector<std::string>{"open http://www.example.org/zalvora/"});
    windowmouse::Move(&m_link, QPoint(m_link.width() + 20, 0));
    windowmouse::Move(&m_link, QPoint(m_link.width() + 30, 0));
    EXPECT_EQ(m_link.OnCtlColor(), kVisitedLinkColour);
    EXPECT_TRUE(ShowsColour(kVisitedLinkColour));
}

TEST_F(HyperLinkTest, DoubleClickOpensOnce)
{
    FakeShell shell;
    Attach(QStringLiteral("http://www.example.org/zalvora/"));
    windowmouse::DoubleClick(&m_link, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(shell.m_calls.size(), 1u);
}

struct FailedClickCase {
    const char* name;
    std::intptr_t shellResult;
    const char* message;
};

class HyperLinkFailedClickTest : public HyperLinkTest, public ::testing::WithParamInterface<FailedClickCase> {};

TEST_P(HyperLinkFailedClickTest, ExplainsTheErrorAndLeavesTheLinkUnvisited)
{
    FakeShell shell;
    Attach(QStringLiteral("http://www.example.org/zalvora/"));
    // Visited by a first open that succeeds.
    windowmouse::Click(&m_link, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(m_link.OnCtlColor(), kVisitedLinkColour);
    shell.m_shellResult = GetParam().shellResult;
    QCoreApplication::setApplicationName(QStringLiteral("Zalvora"));

    int seen = 0;
    ModalScript script;
    script.Then([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        ++seen;
        EXPECT_EQ(box->text(), QString::fromUtf8(GetParam().message));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Zalvora"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    script.Run([this] { windowmouse::Click(&m_link, Qt::LeftButton, {}, QPoint(3, 3)); });
    EXPECT_EQ(seen, 1);
    EXPECT_NE(m_link.OnCtlColor(), kVisitedLinkColour);
    EXPECT_FALSE(ShowsColour(kVisitedLinkColour));
}

INSTANTIATE_TEST_SUITE_P(
    Results, HyperLinkFailedClickTest,
    ::testing::Values(
        FailedClickCase{"FileNotFound", platform::kSeErrFileNotFound,
                        "Unable to open hyperlink:\n\nThe specified file was not found."},
        FailedClickCase{"SharingViolation", platform::kSeErrShare,
                        "Unable to open hyperlink:\n\nA sharing violation occurred. "},
        FailedClickCase{"Code1", 1, "Unable to open hyperlink:\n\nUnknown Error (1) occurred."},
        // No success by any reading: with no registered command its number is reported.
        FailedClickCase{"Negative", -5, "Unable to open hyperlink:\n\nUnknown Error (-5) occurred."}),
    [](const ::testing::TestParamInfo<FailedClickCase>& info) { return std::string(info.param.name); });

// A failed open gives up the pointer before its box comes up, so the box's button takes a mouse
// click; after the box the link shows the colour of where the pointer is.
class HyperLinkFailedBoxTest : public HyperLinkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HyperLinkFailedBoxTest, BoxIsClosedByTheMouseAndTheLinkFollowsThePointer)
{
    const bool pointerBack = GetParam();
    FakeShell shell;
    shell.m_shellResult = platform::kSeErrNoAssoc;
    Attach(QStringLiteral("http://www.example.org/zalvora/"));

    QWidget* grabberUnderBox = &m_host;
    ModalScript script;
    script.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        grabberUnderBox = QWidget::mouseGrabber();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        windowmouse::Click(ok, Qt::LeftButton, {}, ok->rect().center());
        // Where the pointer goes while the box closes: back over the link, or away from it.
        QCursor::setPos(pointerBack ? m_link.mapToGlobal(QPoint(3, 3)) : m_host.mapToGlobal(QPoint(390, 110)));
    });
    script.Run([this] {
        windowmouse::Move(&m_link, QPoint(3, 3));
        windowmouse::Click(&m_link, Qt::LeftButton, {}, QPoint(3, 3));
    });
    EXPECT_EQ(grabberUnderBox, nullptr);
    EXPECT_EQ(m_link.OnCtlColor(), pointerBack ? kHover : kLinkColour);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(ShowsColour(pointerBack ? kHover : kLinkColour));
}

INSTANTIATE_TEST_SUITE_P(Pointer, HyperLinkFailedBoxTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BackOverTheLink" : "AwayFromTheLink");
                         });

}  // namespace
