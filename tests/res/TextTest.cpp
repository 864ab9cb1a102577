// The string table, the version block and the words the pictures show.
#include <QString>
#include <gtest/gtest.h>
#include <vector>

#include "res/Resources.h"

namespace {

TEST(Strings, TheAboutEntryAndNothingElse)
{
    EXPECT_EQ(res::LoadString(101), QStringLiteral("&About Zalvora..."));
    // The About box's version line is its template's.
    for (const int number : {0, 100, 102, 103, 128, -101})
        EXPECT_TRUE(res::LoadString(number).isNull()) << number;
}

TEST(Version, NumbersAreOneZeroZeroOne)
{
    const res::VersionInfo& version = res::Version();
    const int expected[4] = {1, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(version.fileVersion[i], expected[i]) << i;
        EXPECT_EQ(version.productVersion[i], expected[i]) << i;
    }
}

TEST(Version, StringTableInItsOrder)
{
    const std::vector<std::pair<QString, QString>> expected{
        {"Comments", ""},
        {"CompanyName", ""},
        {"FileDescription", "Zalvora MFC Application"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "Zalvora"},
        {"LegalCopyright", "Copyright (C) 2002"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "Zalvora.EXE"},
        {"PrivateBuild", ""},
        {"ProductName", "Zalvora Application"},
        {"ProductVersion", "1, 0, 0, 1"},
        {"SpecialBuild", ""},
    };
    EXPECT_EQ(res::Version().strings, expected);
}

TEST(BitmapWords, WhatEachPictureSaysAsThePlayerReadsIt)
{
    const std::vector<std::pair<int, const char*>> words{
        {134, "СТАРТ"},    {135, "ПУСТО"},   {136, "ТЮРЬМА"},  {137, "ПРОПУСК ХОДА"},
        {138, "НАЛОГИ"},   {139, "СУДЬБА"},  {140, "ЛОТЕРЕЯ"}, {141, "персонал"},
        {142, "персонал"}, {143, "услуги"},  {144, "LiNUX"},   {145, "SYMANTEC"},
        {146, "ADOBE"},    {147, "MS"},      {148, "CREATIVE"}, {149, "GeForce"},
        {150, "AMD"},      {151, "INTEL"},   {153, "1"},       {154, "2"},
        {155, "3"},        {156, "4"},       {164, "0"},       {167, "3"},
        {169, "5"},
        // Pictures without a word, and numbers without a picture.
        {130, ""},         {131, ""},        {132, ""},        {157, ""},
        {162, ""},         {170, ""},        {133, ""},        {152, ""},
        {0, ""},
    };
    for (const auto& [number, word] : words)
        EXPECT_EQ(res::BitmapWord(number), QString::fromUtf8(word)) << number;
}

}  // namespace
