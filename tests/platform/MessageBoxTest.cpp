// Message boxes by type number: buttons, icon, caption, owner and the answer given; and the
// standard buttons in the desktop's language.
#include <QApplication>
#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>
#include <gtest/gtest.h>

#include "QtPrinting.h"

#include "ModalScript.h"
#include "platform/look/Look.h"
#include "platform/dialogs/MainWindow.h"
#include "platform/dialogs/MessageBox.h"

namespace {

// Each test queues its answer in a ModalScript before opening the box, because the call returns
// only once the box is closed. The script records what the box looked like while it was open, and
// the checks on that record and on the returned number follow afterwards. The main window and the
// translator are shared by the whole process, so the tests that set them also clear them.
struct TypeCase {
    unsigned type;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton press;
    int expected;
};

TEST(MessageBoxTest, TheTypeGivesTheButtonsAndTheIcon)
{
    // The rows separate the two parts of a type: 0x04 and 0x24 give the same Yes and No buttons,
    // and the added 0x20 changes only the icon to a question mark.
    const TypeCase cases[] = {
        {0x00, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, platform::kIdOk},
        {0x04, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon, QMessageBox::Yes, platform::kIdYes},
        {0x24, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No, platform::kIdNo},
        {0x30, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok, platform::kIdOk},
    };
    QWidget owner;
    owner.show();
    for (const TypeCase& c : cases) {
        // A new script for each case, so that Seen() holds this case's box alone.
        ModalScript script;
        script.Then(ModalScript::Press(c.press));
        int result = 0;
        script.Run([&] {
            result = platform::MessageBox(&owner, QStringLiteral("Купить 'RedHat'?"), QStringLiteral("Это можно купить..."),
                                          c.type);
        });
        // Stops here if no box opened, since the next line indexes the first entry.
        ASSERT_EQ(script.Seen().size(), 1u) << c.type;
        const ModalSeen& seen = script.Seen()[0];
        EXPECT_EQ(seen.className, QStringLiteral("QMessageBox"));
        EXPECT_EQ(seen.standardButtons, c.buttons) << c.type;
        EXPECT_EQ(seen.icon, c.icon) << c.type;
        EXPECT_EQ(seen.caption, QStringLiteral("Это можно купить..."));
        EXPECT_EQ(seen.text, QStringLiteral("Купить 'RedHat'?"));
        EXPECT_EQ(seen.owner, &owner);
        EXPECT_EQ(result, c.expected) << c.type;
    }
}

// Tries every type with both Escape and closing the box. A question must then count as refused,
// while a box with only Ok still gives Ok, as there is no other answer.
TEST(MessageBoxTest, ClosingWithoutChoosingIsNoOrOk)
{
    const std::pair<unsigned, int> cases[] = {{0x04, platform::kIdNo}, {0x24, platform::kIdNo}, {0x00, platform::kIdOk}};
    QWidget owner;
    for (const auto& [boxType, expected] : cases) {
        // A plain copy, because C++17 does not let a lambda capture a structured binding.
        const unsigned type = boxType;
        for (const ModalScript::Answer& close : {ModalScript::Key(Qt::Key_Escape), ModalScript::CloseBox()}) {
            ModalScript script;
            script.Then(close);
            int result = 0;
            script.Run([&] { result = platform::MessageBox(&owner, QStringLiteral("?"), QStringLiteral("Тюрьма"), type); });
            EXPECT_EQ(result, expected) << type;
        }
    }
}

TEST(MessageBoxTest, TheApplicationsBoxIsCaptionedWithItsNameAndOwnedByTheMainWindow)
{
    QWidget main;
    main.show();
    platform::SetMainWindow(&main);
    ModalScript script;
    script.Then(ModalScript::Press(QMessageBox::Ok));
    script.Run([] { platform::AfxMessageBox(QStringLiteral("Unable to open hyperlink:\n\n"), 0x30); });
    // Cleared before the first assertion: a failing ASSERT returns at once, and the pointer would
    // outlive the local window.
    platform::SetMainWindow(nullptr);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].caption, QCoreApplication::applicationName());
    EXPECT_EQ(script.Seen()[0].caption, QStringLiteral("Zalvora"));
    EXPECT_EQ(script.Seen()[0].owner, &main);
    EXPECT_EQ(script.Seen()[0].icon, QMessageBox::Warning);
}

TEST(MessageBoxTest, ARussianDesktopReadsDaAndNet)
{
    QTranslator* translator = platform::LoadQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
    if (translator == nullptr)
        GTEST_SKIP() << "Qt's Russian translations are not installed";
    QWidget owner;
    ModalScript script;
    script.Then(ModalScript::Press(QMessageBox::Yes));
    script.Run([&] { platform::MessageBox(&owner, QStringLiteral("Заплатить $300 за выход из тюрьмы?"),
                                          QStringLiteral("Выход из тюрьмы"), 0x04); });
    // Removed ahead of the assertions for the same reason, so a failure cannot leave later tests
    // with Russian buttons.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    ASSERT_EQ(script.Seen().size(), 1u);
    // The ampersand is part of the button's text: it marks the mnemonic letter.
    EXPECT_TRUE(script.Seen()[0].buttons.contains(QStringLiteral("&Да"))) << script.Seen()[0].buttons.join(u',').toStdString();
    EXPECT_TRUE(script.Seen()[0].buttons.contains(QStringLiteral("&Нет")));
}

TEST(MessageBoxTest, ALanguageWithoutTranslationsLoadsNothing)
{
    EXPECT_EQ(platform::LoadQtTranslations(QLocale(QLocale::Esperanto)), nullptr);
}

}  // namespace
