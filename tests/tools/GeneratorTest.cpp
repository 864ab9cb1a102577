// The art generator: the same source gives the same pictures, byte for byte, and the program
// embeds exactly what the generator draws.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

#include "res/Resources.h"

namespace {

// Runs the generator into a fresh folder and gives every file it wrote, by relative path.
std::map<QString, QByteArray> Generate(const QTemporaryDir& folder)
{
    QProcess generator;
    generator.start(QString::fromUtf8(ZALVORA_ARTGEN), {QStringLiteral("pictures"), folder.path()});
    EXPECT_TRUE(generator.waitForFinished(60000));
    EXPECT_EQ(generator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    std::map<QString, QByteArray> files;
    const QDir root(folder.path());
    QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files[root.relativeFilePath(path)] = file.readAll();
    }
    return files;
}

TEST(Generator, TwoRunsWriteTheSameBytes)
{
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    const auto a = Generate(first);
    const auto b = Generate(second);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [path, bytes] : a) {
        ASSERT_TRUE(b.count(path)) << path.toStdString();
        EXPECT_TRUE(bytes == b.at(path)) << path.toStdString() << " differs between runs";
    }
}

TEST(Generator, TheProgramEmbedsWhatTheGeneratorDraws)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int pictures = 0;
    for (const auto& [path, bytes] : Generate(folder)) {
        if (!path.endsWith(QStringLiteral(".png")))
            continue;
        const QImage drawn = QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32);
        const QString name = QFileInfo(path).completeBaseName();
        QImage embedded;
        if (path.startsWith(QStringLiteral("bitmaps/"))) {
            embedded = res::LoadBitmap(name.toInt());
        } else {
            const QStringList parts = name.split(QLatin1Char('-'));
            ASSERT_EQ(parts.size(), 2) << path.toStdString();
            embedded = res::LoadIconImage(parts[0].toInt(), parts[1].toInt());
        }
        ASSERT_FALSE(embedded.isNull()) << path.toStdString() << " is not embedded";
        EXPECT_EQ(embedded.convertToFormat(QImage::Format_ARGB32), drawn) << path.toStdString();
        ++pictures;
    }
    // 38 bitmaps and two images for each of the two icon groups.
    EXPECT_EQ(pictures, 42);
}

}  // namespace
