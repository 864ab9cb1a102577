// Message boxes by type number, over QMessageBox.
#include "platform/dialogs/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/dialogs/MainWindow.h"
#include "platform/dialogs/WindowFrame.h"

namespace platform {

namespace {

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & 0xF0u) {
    case kMbIconQuestion: return QMessageBox::Question;
    case kMbIconExclamation: return QMessageBox::Warning;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned type)
{
    const bool yesNo = (type & 0x0Fu) == kMbYesNo;
    QMessageBox box(IconOf(type), caption, text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    // Qt asks for the classic box's frame, a caption with the close box alone; the box stays so
    // where the window manager minimises it all the same.
    platform::RefuseWindowStates(&box, Qt::WindowMinimized | Qt::WindowMaximized);
    box.setWindowModality(Qt::ApplicationModal);
    if (yesNo) {
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
    const int chosen = box.exec();
    if (!yesNo)
        return kIdOk;
    return chosen == QMessageBox::Yes ? kIdYes : kIdNo;
}

int AfxMessageBox(const QString& text, unsigned type)
{
    return MessageBox(MainWindow(), text, QCoreApplication::applicationName(), type);
}

void MessageBeep()
{
    QApplication::beep();
}

}  // namespace platform
