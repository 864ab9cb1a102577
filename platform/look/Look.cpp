// The classic style, font, colours and translations, applied to the whole application.
#include "platform/look/Look.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

#include "platform/look/ClassicStyle.h"
#include "platform/look/DialogFace.h"
#include "platform/look/FontConfigLoader.h"

namespace platform {

namespace {

// The classic desktop colours that the dialog colours do not replace.
struct ClassicColour {
    QPalette::ColorRole role;
    QColor colour;
};

const ClassicColour kClassicColours[] = {
    {QPalette::Button, QColor(212, 208, 200)},
    {QPalette::ButtonText, Qt::black},
    {QPalette::Base, Qt::white},
    {QPalette::AlternateBase, Qt::white},
    {QPalette::Text, Qt::black},
    {QPalette::Light, Qt::white},
    {QPalette::Midlight, QColor(212, 208, 200)},
    {QPalette::Mid, QColor(128, 128, 128)},
    {QPalette::Dark, QColor(128, 128, 128)},
    {QPalette::Shadow, QColor(64, 64, 64)},
    {QPalette::Highlight, QColor(10, 36, 106)},
    {QPalette::HighlightedText, Qt::white},
    {QPalette::ToolTipBase, QColor(255, 255, 225)},
    {QPalette::ToolTipText, Qt::black},
};

const QColor kGrayText(128, 128, 128);

}  // namespace

void LoadDialogFont()
{
    WaitForFontConfig();
    if (QFile::exists(QString::fromUtf8(kDialogFontFile)))
        QFontDatabase::addApplicationFont(QString::fromUtf8(kDialogFontFile));
    // Qt's window decorations (Wayland's) draw their titles in the application's own font at the
    // output's scale, which the strikes cannot follow: that font is the scalable face, and every
    // window takes the dialog font's face of its screen when the style polishes it.
    QFont font(QString::fromUtf8(kScalableFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kDialogFontPointSize);
    QApplication::setFont(font);
}

void EnableClassicStyle()
{
    QApplication::setStyle(new ClassicStyle);
}

void SetDialogBkColor(const QColor& background, const QColor& text)
{
    QPalette palette = QApplication::palette();
    for (const ClassicColour& entry : kClassicColours)
        palette.setColor(entry.role, entry.colour);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, kGrayText);
    QApplication::setPalette(palette);
}

QTranslator* LoadQtTranslations(const QLocale& locale)
{
    auto* translator = new QTranslator(qApp);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace platform
