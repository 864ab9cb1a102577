// A link opened on a desktop of the test's own: the opener, and the default web page handler's
// desktop entry when the opener fails, run without a shell.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTest>
#include <optional>
#include <string>

#include "FakeDesktop.h"
#include "platform/shell/Shell.h"
#include "ui/HyperLink.h"

namespace {

// The open's result, waited for while the event loop runs; nothing when none came in 10 s.
std::optional<std::intptr_t> OpenAnswer(const std::string& url)
{
    std::optional<std::intptr_t> answer;
    CHyperLink::OpenUrl(url, [&answer](std::intptr_t result) { answer = result; });
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
    return answer;
}

TEST(HyperLinkDesktopTest, OpenerTakesTheTarget)
{
    FakeDesktop desktop;
    desktop.AddRecorder("xdg-open", "opened");
    EXPECT_EQ(OpenAnswer("mailto:author@example.org"), platform::kShellSuccess);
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
                                              "Exec=\"" + browser + "\" --new-window %u --flag\n");
        const std::string target = "http://www.example.org/zalvora/?a=1&b=$(id);x";
        EXPECT_EQ(OpenAnswer(target), platform::kShellSuccess);
        EXPECT_EQ(desktop.ReadLines("browsed"),
                  (QStringList{"--new-window", QString::fromStdString(target), "--flag"}));
    }
}

TEST(HyperLinkDesktopTest, NothingToOpenWithGivesTheOpenersResult)
{
    FakeDesktop desktop;
    desktop.AddProgram("xdg-open", "exit 3");
    EXPECT_EQ(OpenAnswer("http://www.example.org/"), platform::kSeErrNoAssoc);
}

TEST(HyperLinkDesktopTest, HandlerWhoseProgramIsGoneGivesFileNotFound)
{
    FakeDesktop desktop;
    desktop.AddProgram("xdg-mime", "echo web.desktop");
    desktop.AddDesktopFile("web.desktop", "[Desktop Entry]\nType=Application\nExec=no-such-browser %u\n");
    EXPECT_EQ(OpenAnswer("http://www.example.org/"), platform::kSeErrFileNotFound);
}

TEST(HyperLinkDesktopTest, AnEntryReadAsItsFormatSaysStartsItsBrowserWithItsLocalName)
{
    FakeDesktop desktop;
    const QByteArray locale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "ru_RU.UTF-8");
    const std::string browser = desktop.AddRecorder("browser", "browsed");
    desktop.AddProgram("xdg-mime", "echo web.desktop");
    // Behind a byte-order mark, with a TryExec program that is there, by name and by path.
    for (const std::string& tryExec : {std::string("browser"), browser}) {
        SCOPED_TRACE(tryExec);
        QFile::remove(QString::fromStdString(desktop.Path("browsed")));
        desktop.AddDesktopFile("web.desktop", "\xEF\xBB\xBF[Desktop Entry]\nType=Application\nName=Web\n"
                                              "Name[ru]=Обозреватель\nTryExec=" + tryExec + "\nExec=browser --name=%c %u\n");
        EXPECT_EQ(OpenAnswer("http://www.example.org/"), platform::kShellSuccess);
        EXPECT_EQ(desktop.ReadLines("browsed"), (QStringList{"--name=Обозреватель", "http://www.example.org/"}));
    }
    if (locale.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", locale);
}

// The Exec lines of the issue's browsers, each reaching the browser as the desktop entry rules
// read it: the target in its code's place, the other words kept.
struct ExecCase {
    const char* name;
    std::string exec;  // after the program
    QStringList arguments;
};

class HyperLinkExecLineTest : public ::testing::TestWithParam<ExecCase> {};

TEST_P(HyperLinkExecLineTest, BrowserGetsItsWholeCommandLine)
{
    FakeDesktop desktop;
    desktop.AddProgram("xdg-open", "exit 3");
    const std::string browser = desktop.AddRecorder("browser", "browsed");
    desktop.AddProgram("xdg-mime", "echo web.desktop");
    desktop.AddDesktopFile("web.desktop", "[Desktop Entry]\nType=Application\nName=Web\nExec=\"" + browser + "\" " + GetParam().exec + "\n");
    EXPECT_EQ(OpenAnswer("http://www.example.org/"), platform::kShellSuccess);
    EXPECT_EQ(desktop.ReadLines("browsed"), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HyperLinkExecLineTest,
    ::testing::Values(
        ExecCase{"WordsAfterTheCode", "--new-tab %u --flag", {"--new-tab", "http://www.example.org/", "--flag"}},
        ExecCase{"CodeInsideAWord", "--url=%u", {"--url=http://www.example.org/"}},
        ExecCase{"CodeInsideAQuotedWord", "\"--url=%u\"", {"--url=http://www.example.org/"}},
        ExecCase{"FlatpakStyle", "run --file-forwarding org.example.Web @@u %U @@",
                 {"run", "--file-forwarding", "org.example.Web", "@@u", "http://www.example.org/", "@@"}},
        ExecCase{"LiteralPercentOne", "%%1 %u", {"%1", "http://www.example.org/"}},
        ExecCase{"NoCode", "--new-window", {"--new-window", "http://www.example.org/"}}),
    [](const ::testing::TestParamInfo<ExecCase>& info) { return std::string(info.param.name); });

}  // namespace
