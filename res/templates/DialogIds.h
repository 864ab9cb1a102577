// The numbers of the dialog templates and the ids of the controls the program looks up.
#pragma once

namespace dlg {
inline constexpr int kAboutBox = 100;
inline constexpr int kMainWindow = 102;
inline constexpr int kCompInfo = 129;
inline constexpr int kLottery = 163;
inline constexpr int kFortune = 164;
}  // namespace dlg

namespace idc {
// About box
inline constexpr int kVersion = 1000;
inline constexpr int kMailLink = 1001;
inline constexpr int kHomePageLink = 1002;

// Fortune and Lottery
inline constexpr int kCardHeader = 1006;
inline constexpr int kCardText = 1020;

// Square information
inline constexpr int kProduct = 1006;
inline constexpr int kCompany = 1007;
inline constexpr int kOwner = 1008;
inline constexpr int kPrice = 1009;
inline constexpr int kShops = 1010;
inline constexpr int kMortgaged = 1027;

// Main window, in template order
inline constexpr int kMessageList = 1011;
inline constexpr int kTurnGroup = 1012;
inline constexpr int kDie1 = 1013;
inline constexpr int kDie2 = 1014;
inline constexpr int kThrowButton = 1015;
inline constexpr int kPlayer1Group = 1016;
inline constexpr int kCash1Label = 1017;
inline constexpr int kHoldings1Label = 1018;
inline constexpr int kPlayer2Group = 1019;
inline constexpr int kCash2Label = 1020;
inline constexpr int kHoldings2Label = 1021;
inline constexpr int kHoldingsList = 1022;
inline constexpr int kSellButton = 1023;
inline constexpr int kMortgageButton = 1024;
inline constexpr int kAddShopButton = 1025;
inline constexpr int kRemoveShopButton = 1026;
}  // namespace idc
