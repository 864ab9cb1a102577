// A link opened on a desktop of the test's own: the opener, and the default web page handler's
// desktop entry when the opener fails, run without a shell.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <string>

#include "FakeDesktop.h"
#include "platform/Shell.h"
#include "ui/HyperLink.h"

namespace {

TEST(HyperLinkDesktopTest, OpenerTakesTheTarget)
{
    FakeDesktop desktop;
    desktop.AddRecorder("xdg-open", "opened");
    EXPECT_EQ(CHyperLink::OpenUrl("mailto:author@example.org", platform::kSwShow), platform::kShellSuccess);
    EXPECT_EQ(desktop.ReadLines("opened"), QStringList{"mailto:author@example.org"});
}

TEST(HyperLinkDesktopTest, FailedOpenerFallsBackToTheWebPageHandler)
{
    for (const bool openerPresent : {false, true}) {
        SCOPED_TRACE(openerPresent ? "opener fails" : "no opener");
        FakeDesktop desktop;
        if (openerPresent)
            desktop.AddProgram("xdg-open", "exit 4");
        const std::string browser = desktop.AddRecorder("Web Browser", "browsed");
        desktop.AddProgram("xdg-mime", "echo web.desktop");
        desktop.AddDesktopFile("web.desktop", "[Desktop Entry]\nType=Application\nName=Web\n"
                                              "Exec=\"" + browser + "\" --new-window %u\n");
        const std::string target = "http://www.example.org/zalvora/?a=1&b=$(id);x";
        EXPECT_EQ(CHyperLink::OpenUrl(target, platform::kSwShow), platform::kShellSuccess);
        EXPECT_EQ(desktop.ReadLines("browsed"), (QStringList{"--new-window", QString::fromStdString(target)}));
    }
}

TEST(HyperLinkDesktopTest, NothingToOpenWithGivesTheOpenersResult)
{
    FakeDesktop desktop;
    desktop.AddProgram("xdg-open", "exit 3");
    EXPECT_EQ(CHyperLink::OpenUrl("http://www.example.org/", platform::kSwShow), platform::kSeErrNoAssoc);
}

TEST(HyperLinkDesktopTest, HandlerWhoseProgramIsGoneGivesFileNotFound)
{
    FakeDesktop desktop;
    desktop.AddProgram("xdg-mime", "echo web.desktop");
    desktop.AddDesktopFile("web.desktop", "[Desktop Entry]\nExec=no-such-browser %u\n");
    EXPECT_EQ(CHyperLink::OpenUrl("http://www.example.org/", platform::kSwShow), platform::kSeErrFileNotFound);
}

}  // namespace
