// The game's own texts and formats, exactly as the player reads them (UTF-8).
#pragma once

// The log's first line, written at start-up.
inline constexpr const char* kHintLine = "для подробностей - жмите на предметы";

// Money labels: cash and holdings, the same two formats for both players.
inline constexpr const char* kCashLabelFormat = "Наличные: $%d";
inline constexpr const char* kHoldingsLabelFormat = "Владения: $%d";

// Jail release at the start of a throw: the offers of jail states 1, 2 and 3.
inline constexpr const char* kJailQuestion300 = "Заплатить $300 за выход из тюрьмы?";
inline constexpr const char* kJailQuestion200 = "Заплатить $200 за выход из тюрьмы?";
inline constexpr const char* kJailQuestion100 = "Заплатить $100 за выход из тюрьмы?";
inline constexpr const char* kEarlyReleaseLine = "Вы досрочно вышли из тюрьмы";
inline constexpr const char* kJailReleaseCaption = "Выход из тюрьмы";
inline constexpr const char* kStillInJailText = "Вы пока сидите в тюрьме.";
inline constexpr const char* kJailCaption = "Тюрьма";

// The debt check before a throw.
inline constexpr const char* kLostText = "Вы проиграли!";
inline constexpr const char* kBankruptcyCaption = "Банкротство";
inline constexpr const char* kClearDebtText = "Сначала ликвидируйте задолженность!";
inline constexpr const char* kDebtsCaption = "Долги";

// The move.
inline constexpr const char* kMoveFormat = "Вы двигаетесь на %d позиций";

// Landing: tax, jail, the skipped turn.
inline constexpr const char* kTaxFormat = "Вы заплатили %d%% налог в сумме $%d с ваших $%d владений";
inline constexpr const char* kJailedLine = "Вы попали в тюрьму!";
inline constexpr const char* kSkipTurnLine = "Пропуск хода...";

// Landing: buying a product (product name, company name, price).
inline constexpr const char* kCannotAffordFormat = "Недостаточно денег для покупки '%s' от '%s' за $%d";
inline constexpr const char* kBuyQuestionFormat = "Купить '%s' входящий в состав '%s' за $%d?";
inline constexpr const char* kBuyCaption = "Это можно купить...";
inline constexpr const char* kBoughtFormat = "Купили '%s' от '%s' за $%d";

// Landing: another owner's product.
inline constexpr const char* kRentFreeFormat = "На ваше счастье, %s заложен.";
inline constexpr const char* kRentPaidFormat = "Вы заплатили $%d за попадание на %s.";

// Amounts as the holdings list and the square information show them.
inline constexpr const char* kMoneyFormat = "$%d";
inline constexpr const char* kCountFormat = "%d";
inline constexpr const char* kMortgagedIncome = "заложен";

// The label of the mortgage button, by the selected square's state.
inline constexpr const char* kRedeemLabel = "Выкупить";
inline constexpr const char* kMortgageLabel = "Заложить";

// Shops.
inline constexpr const char* kLowCashCaption = "Мало денег";
inline constexpr const char* kShopCostFormat = "Для магазина вам нужно $%d.";
inline constexpr const char* kShopAddedFormat = "Вы добавили магазин для %s за $%d.";
inline constexpr const char* kShopSoldFormat = "Вы продали магазин для %s за $%d.";

// Selling, mortgaging and redeeming.
inline constexpr const char* kSoldFormat = "Вы продали %s за $%d.";
inline constexpr const char* kRedeemCostFormat = "Чтобы выкупить продукт вам нужно $%d";
inline constexpr const char* kRedeemedFormat = "Вы выкупили %s за $%d.";
inline constexpr const char* kMortgagedFormat = "Вы заложили %s за $%d.";

// The card dialogs' header lines; their captions are their templates'.
inline constexpr const char* kFortuneHeader = "Фортуна Игрока 1:";
inline constexpr const char* kLotteryHeader = "Лотерея для Игрока 1:";

// Owner names by owner number 0..4, and the name of any other number.
inline constexpr const char* kOwnerNames[] = {
    "бесхозное предприятие", "игрок 1", "игрок 2", "игрок 3", "игрок 4",
};
inline constexpr const char* kUnknownOwner = "dunno !!!";
