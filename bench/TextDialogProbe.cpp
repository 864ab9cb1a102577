// The start-up's second floor: a dialog of the game window's size (ZALVORA_BENCH_SIZE, "WxH")
// with what any dialog of text needs, the application set up as the game sets it up, and the
// window's standard controls as plain Qt widgets where the game window has them, with its texts
// at start; no board, no pictures, no rules.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "FirstFrameProbe.h"
#include "platform/look/Look.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"
#include "res/PictureTable.h"

namespace {

// The texts and the pixel rectangles of the game window's controls as it first shows them.
struct Control {
    const char* text;
    QRect rect;
};

const Control kGroups[] = {
    {"Ход", {483, 3, 160, 130}},
    {"Игрок 1", {483, 143, 160, 50}},
    {"Игрок 2 (компьютер)", {483, 193, 160, 50}},
};
const Control kButtons[] = {
    {"Бросить", {533, 98, 60, 20}},
    {"+ магазин", {118, 278, 110, 20}},
    {"- магазин", {248, 278, 110, 20}},
    {"Продать", {118, 303, 110, 20}},
    {"Заложить", {248, 303, 110, 20}},
};
const Control kLabels[] = {
    {"Наличные: $2000", {493, 158, 140, 15}},
    {"Владения: $0", {493, 173, 140, 15}},
    {"Наличные: $2000", {493, 208, 140, 15}},
    {"Владения: $0", {493, 223, 140, 15}},
};
const QRect kHoldingsRect(118, 123, 240, 150);
struct Column {
    const char* heading;
    int width;
};
const Column kColumns[] = {{"Продукт", 100}, {"Маг-ны", 20}, {"Цена", 50}, {"Доход", 50}};

constexpr const char* kCaption = "Компьютерная Зальвора";
constexpr const char* kHintLine = "для подробностей - жмите на предметы";

// The log list spans the window's width above its bottom edge, as the game lays it out.
QRect LogRect(const QSize& client)
{
    return {3, client.height() - 95, client.width() - 8, 90};
}

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void AddLog(QDialog& dialog)
{
    auto* log = new QListWidget(&dialog);
    platform::SetWindowStyle(log, style::WS_BORDER);  // the classic style's sunken edge
    log->setSelectionMode(QAbstractItemView::NoSelection);
    log->setUniformItemSizes(true);
    log->setFocusPolicy(Qt::ClickFocus);
    log->setAccessibleName(Text("Сообщения"));
    log->setGeometry(LogRect(dialog.size()));
    log->addItem(Text(kHintLine));
    log->setCurrentRow(0);
}

void AddHoldings(QDialog& dialog)
{
    auto* holdings = new QTreeWidget(&dialog);
    platform::SetWindowStyle(holdings, style::WS_BORDER);
    holdings->setRootIsDecorated(false);
    holdings->setItemsExpandable(false);
    holdings->setUniformRowHeights(true);
    holdings->setSelectionBehavior(QAbstractItemView::SelectRows);
    holdings->setSelectionMode(QAbstractItemView::SingleSelection);
    holdings->header()->setStretchLastSection(false);
    holdings->header()->setSectionsMovable(false);
    holdings->setAccessibleName(Text("Владения игрока 1"));
    holdings->setGeometry(kHoldingsRect);
    QStringList headings;
    for (const Column& column : kColumns)
        headings << Text(column.heading);
    holdings->setHeaderLabels(headings);
    for (int i = 0; i < headings.size(); ++i) {
        holdings->headerItem()->setTextAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
        holdings->header()->resizeSection(i, kColumns[i].width);
    }
    // The game's first tab stop, focused as its window opens.
    holdings->setFocus(Qt::TabFocusReason);
}

void AddControls(QDialog& dialog)
{
    for (const Control& group : kGroups) {
        auto* box = new QGroupBox(Text(group.text), &dialog);
        box->setGeometry(group.rect);
    }
    AddLog(dialog);
    for (const Control& button : kButtons) {
        auto* push = new QPushButton(Text(button.text), &dialog);
        push->setAutoDefault(false);
        push->setGeometry(button.rect);
    }
    for (const Control& label : kLabels) {
        auto* text = new QLabel(Text(label.text), &dialog);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setGeometry(label.rect);
    }
    AddHoldings(dialog);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int width = 0;
    int height = 0;
    if (!BenchWindowSize(width, height))
        return 2;
    QApplication::setApplicationName(QStringLiteral("Zalvora"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZALVORA_APP_ID));
    platform::LoadDialogFont();
    platform::LoadQtTranslations();
    platform::EnableClassicStyle();

    QDialog dialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    platform::SetDialogBkColor(QColor(art::kDialogGround.r, art::kDialogGround.g, art::kDialogGround.b), Qt::black);
    dialog.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    dialog.setWindowTitle(Text(kCaption));
    dialog.move(10, 10);
    dialog.resize(width, height);
    AddControls(dialog);
    WatchFirstFrame();
    dialog.exec();
    return 0;
}
