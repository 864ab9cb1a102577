// The About box: its texts, the version line, the two links, and links that start unvisited at
// every opening.
#include <gtest/gtest.h>

#include <QEvent>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <string>

#include "CloseWay.h"
#include "FakeDesktop.h"
#include "FakeShell.h"
#include "ModalScript.h"
#include "ScreenColours.h"
#include "WindowMouse.h"
#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"
#include "res/templates/AboutTexts.h"
#include "res/templates/DialogIds.h"
#include "ui/AboutDlg.h"

namespace {


// Notes the text a label has when it is first painted.
class FirstPaintText final : public QObject {
public:
    explicit FirstPaintText(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    QString m_text;
    bool m_painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            m_text = m_label->text();
        }
        return false;
    }

private:
    QLabel* m_label;
};

std::vector<QString> StaticTexts(CDialog& dialog)
{
    std::vector<QString> texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (platform::GetDlgCtrlID(label) == kStaticId)
            texts.push_back(label->text());
    }
    return texts;
}

TEST(AboutDlgTest, ShowsNameNoticeIconAndVersion)
{
    CAboutDlg dialog;
    ASSERT_TRUE(dialog.Create());
    auto* version = qobject_cast<QLabel*>(dialog.GetDlgItem(idc::kVersion));
    ASSERT_NE(version, nullptr);
    FirstPaintText firstPaint(version);

    ModalScript script;
    script.Then([&](QWidget*) {
        CDialog& shown = dialog;
        QTest::qWait(50);
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Об игре..."));
        const std::vector<QString> texts = StaticTexts(shown);
        EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("Компьютерная зальвора")), texts.end());
        EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const QString& t) { return t.contains("2002"); }),
                  texts.end());
        bool icon = false;
        for (StaticPicture* picture : shown.findChildren<StaticPicture*>())
            icon = icon || !picture->GetBitmap().isNull();
        EXPECT_TRUE(icon);

        EXPECT_EQ(version->text(), QStringLiteral("версия 1.0"));
        auto* ok = qobject_cast<QPushButton*>(shown.GetDlgItem(platform::kIdOk));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("угу"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(shown.focusWidget(), ok);
        CloseBy(CloseWay::Button)(&shown);
    });
    script.RunModal(dialog);
    EXPECT_TRUE(firstPaint.m_painted);
    EXPECT_EQ(firstPaint.m_text, QStringLiteral("версия 1.0"));
}

TEST(AboutDlgTest, LinksShowTheirAddressesAndOpenTheirTargets)
{
    CAboutDlg dialog;
    ModalScript script;
    script.Then([&](QWidget*) {
        CDialog& shown = dialog;
        const std::string email = about::kEmail;
        CHyperLink& mail = dialog.m_mailLink;
        CHyperLink& home = dialog.m_homePageLink;
        EXPECT_EQ(shown.GetDlgItem(idc::kMailLink), &mail);
        EXPECT_EQ(shown.GetDlgItem(idc::kHomePageLink), &home);
        EXPECT_EQ(mail.text().toStdString(), "mailto: " + email);
        EXPECT_EQ(home.text().toStdString(), about::kHomePage);
        for (CHyperLink* link : {&mail, &home}) {
            SCOPED_TRACE(link->text().toStdString());
            EXPECT_TRUE(platform::GetWindowStyle(link) & style::SS_NOTIFY);
            EXPECT_TRUE(link->font().underline());
            EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_EQ(link->OnCtlColor(), kLinkColour);
        }
        // Hovering over the mail link shows its target, without the label's space.
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), mail.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&mail, &help);
        EXPECT_EQ(QToolTip::text().toStdString(), "mailto:" + email);
        QToolTip::hideText();
        CloseBy(CloseWay::Escape)(&shown);
    });
    script.RunModal(dialog);
}

TEST(AboutDlgTest, ReopenedBoxShowsBothLinksUnvisited)
{
    FakeShell shell;
    {
        CAboutDlg first;
        ModalScript script;
        script.Then([&](QWidget* shown) {
            windowmouse::Click(&first.m_mailLink, Qt::LeftButton, {}, QPoint(2, 2));
            // The pointer goes over to the other link: the first move after a click takes the
            // hover (and the capture) back, the next one off the link gives them up.
            windowmouse::Move(&first.m_homePageLink, QPoint(1, 1));
            windowmouse::Move(&first.m_homePageLink, QPoint(2, 2));
            EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
            windowmouse::Click(&first.m_homePageLink, Qt::LeftButton, {}, QPoint(2, 2));
            EXPECT_EQ(first.m_mailLink.OnCtlColor(), kVisitedLinkColour);
            EXPECT_EQ(first.m_homePageLink.OnCtlColor(), kVisitedLinkColour);
            CloseBy(CloseWay::Button)(shown);
        });
        script.RunModal(first);
    }
    EXPECT_EQ(shell.m_calls, (std::vector<std::string>{std::string("open mailto:") + about::kEmail,
                                                       std::string("open ") + about::kHomePage}));
    CAboutDlg second;
    ModalScript script;
    script.Then([&](QWidget* shown) {
        EXPECT_EQ(second.m_mailLink.OnCtlColor(), kLinkColour);
        EXPECT_EQ(second.m_homePageLink.OnCtlColor(), kLinkColour);
        CloseBy(CloseWay::Button)(shown);
    });
    script.RunModal(second);
}

// The keys alone reach and open both links: Tab goes from «угу», which the box opens on and
// which stays its default button, to the mail link and then the home page; Enter and Space open
// the focused link and do not close the box.
TEST(AboutDlgTest, TabReachesTheLinksAfterTheButtonAndEnterOrSpaceOpensThem)
{
    FakeShell shell;
    CAboutDlg dialog;
    ModalScript script;
    script.Then([&](QWidget* shown) {
        auto* ok = qobject_cast<QPushButton*>(dialog.GetDlgItem(kIdOk));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), ok);
        EXPECT_TRUE(ok->isDefault());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &dialog.m_mailLink);
        QTest::keyClick(&dialog.m_mailLink, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &dialog.m_homePageLink);
        QTest::keyClick(&dialog.m_homePageLink, Qt::Key_Space);
        EXPECT_TRUE(shown->isVisible()) << "Enter on a link is the link's, not the default button's";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ok) << "and round to the button";
        // A click gives a link no focus, as a static takes none.
        windowmouse::Click(&dialog.m_homePageLink, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(QApplication::focusWidget(), ok);
        CloseBy(CloseWay::Escape)(shown);
    });
    script.RunModal(dialog);
    EXPECT_EQ(shell.m_calls, (std::vector<std::string>{std::string("open mailto:") + about::kEmail,
                                                       std::string("open ") + about::kHomePage,
                                                       std::string("open ") + about::kHomePage}));
}

TEST(AboutDlgTest, EveryWayOfClosingEndsTheBox)
{
    for (const CloseWay way : kCloseWays) {
        SCOPED_TRACE(CloseWayName(way));
        CAboutDlg dialog;
        EXPECT_TRUE(ClosesBy(dialog, way));
    }
}

// On the desktop of the test's own: the box never waits for the opener, and a failed open's box
// and then the About box close with mouse clicks.
TEST(AboutDlgDesktopTest, EscapeClosesTheBoxWhileTheOpenerRuns)
{
    FakeDesktop desktop;
    const std::string ended = desktop.Path("opener-ended");
    desktop.AddProgram("xdg-open", "/bin/sleep 3; : > '" + ended + "'");
    CAboutDlg dialog;
    ModalScript script;
    script.Then([&](QWidget* shown) {
        windowmouse::Click(&dialog.m_homePageLink, Qt::LeftButton, {}, QPoint(2, 2));
        CloseBy(CloseWay::Escape)(shown);
        EXPECT_FALSE(shown->isVisible());
    });
    script.RunModal(dialog);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ended))) << "the box waited for the opener";
}

TEST(AboutDlgDesktopTest, WithNoOpenerTheErrorBoxAndTheAboutBoxCloseWithTheMouse)
{
    FakeDesktop desktop;
    CAboutDlg dialog;
    ModalScript script;
    script.Then([&](QWidget*) { windowmouse::Click(&dialog.m_mailLink, Qt::LeftButton, {}, QPoint(2, 2)); })
        .Then(ModalScript::Press(QMessageBox::Ok))
        .Then(CloseBy(CloseWay::Button));
    EXPECT_EQ(script.RunModal(dialog), platform::kIdOk);
    ASSERT_EQ(script.Seen().size(), 3u);
    EXPECT_EQ(script.Seen()[1].text,
              QStringLiteral("Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename extension."));
    EXPECT_NE(dialog.m_mailLink.OnCtlColor(), kVisitedLinkColour);
}

}  // namespace
