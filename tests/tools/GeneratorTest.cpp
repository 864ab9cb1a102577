// The art generator: the same source gives the same files, byte for byte, a failure fails the
// build's step, and the program holds exactly the pixels the generator draws, a byte a pixel
// where it can.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>

#include "res/PicturePixels.h"
#include "res/Resources.h"
#include "tools/artgen/Artwork.h"

namespace {

struct Result {
    int exitCode = -1;
    QString errors;
};

Result RunGenerator(const QStringList& arguments)
{
    QProcess generator;
    generator.start(QString::fromUtf8(ZALVORA_ARTGEN), arguments);
    EXPECT_TRUE(generator.waitForFinished(60000));
    EXPECT_EQ(generator.exitStatus(), QProcess::NormalExit);
    return {generator.exitCode(), QString::fromUtf8(generator.readAllStandardError())};
}

// Every file below the folder, by relative path.
std::map<QString, QByteArray> ReadFiles(const QString& folder)
{
    std::map<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files[root.relativeFilePath(path)] = file.readAll();
    }
    return files;
}

// A command of the generator, its output named by "%1" in its arguments: a fresh folder.
struct Command {
    const char* name;
    QStringList arguments;
};

TEST(Generator, TwoRunsWriteTheSameBytes)
{
    const std::vector<Command> commands{
        {"pictures", {QStringLiteral("pictures"), QStringLiteral("%1/PicturePixels.cpp")}},
        {"desktop icons",
         {QStringLiteral("desktop-icons"), QStringLiteral("%1"), QStringLiteral("16"),
          QStringLiteral("48"), QStringLiteral("256")}},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        std::vector<std::map<QString, QByteArray>> runs;
        for (int run = 0; run < 2; ++run) {
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            QStringList arguments;
            for (const QString& argument : command.arguments)
                arguments << QString(argument).replace(QStringLiteral("%1"), folder.path());
            const Result result = RunGenerator(arguments);
            ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
            runs.push_back(ReadFiles(folder.path()));
        }
        ASSERT_FALSE(runs[0].empty());
        ASSERT_EQ(runs[0].size(), runs[1].size());
        for (const auto& [path, bytes] : runs[0]) {
            ASSERT_TRUE(runs[1].count(path)) << path.toStdString();
            EXPECT_TRUE(bytes == runs[1].at(path)) << path.toStdString() << " differs between runs";
        }
    }
}

TEST(Generator, AFileItCannotWriteFailsTheRun)
{
    // The build must stop rather than compile in an old or half-written source.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Result result = RunGenerator(
        {QStringLiteral("pictures"), folder.filePath(QStringLiteral("not-a-folder/PicturePixels.cpp"))});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.startsWith(QStringLiteral("zalvora-artgen: "))) << result.errors.toStdString();
    EXPECT_EQ(ReadFiles(folder.path()).size(), 1u) << "only the blocking file";
}

TEST(Generator, TheProgramHoldsThePixelsTheGeneratorDraws)
{
    std::set<std::pair<int, int>> drawn;  // number, icon size (0 for a bitmap)
    for (const Artwork& item : DrawAllArtwork()) {
        SCOPED_TRACE(item.label);
        drawn.emplace(item.number, item.iconSize);
        const QImage held =
            item.iconSize == 0 ? res::LoadBitmap(item.number) : res::LoadIconImage(item.number, item.iconSize);
        ASSERT_FALSE(held.isNull()) << "not compiled in";
        ASSERT_EQ(held.size(), QSize(item.canvas.Width(), item.canvas.Height()));
        // Pixel values, whatever the format: an opaque picture's words carry alpha 0xFF, as
        // QImage gives them back.
        const QImage values = held.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < values.height(); ++y) {
            for (int x = 0; x < values.width(); ++x)
                ASSERT_EQ(values.pixel(x, y), item.canvas.At(x, y)) << x << "," << y;
        }
        // A byte a pixel wherever a byte can index the colours, with each colour once in the
        // table.
        const std::set<QRgb> colours(item.canvas.Pixels().begin(), item.canvas.Pixels().end());
        ASSERT_EQ(held.format() == QImage::Format_Indexed8, colours.size() <= 256u);
        if (held.format() == QImage::Format_Indexed8) {
            const QList<QRgb> table = held.colorTable();
            EXPECT_EQ(static_cast<std::size_t>(table.size()), colours.size());
            EXPECT_EQ(std::set<QRgb>(table.begin(), table.end()), colours);
        }
    }
    // And the program holds no picture the generator does not draw.
    std::set<std::pair<int, int>> held;
    for (const res::PicturePixels& picture : res::EmbeddedBitmaps())
        held.emplace(picture.number, 0);
    for (const res::PicturePixels& picture : res::EmbeddedIconImages())
        held.emplace(picture.number, picture.width);
    EXPECT_EQ(held, drawn);
}

}  // namespace
