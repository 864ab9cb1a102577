// Writing a picture as PNG through QImage.
#include "PngFile.h"

#include <QImage>
#include <QString>
#include <filesystem>
#include <stdexcept>

// Copies the canvas pixel by pixel into a QImage of the same size, whose save encodes the PNG and
// returns false on failure.
void WritePng(const Canvas& canvas, const std::string& path)
{
    QImage image(canvas.Width(), canvas.Height(),
                 canvas.IsOpaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x)
            image.setPixel(x, y, canvas.At(x, y));
    }
    const std::filesystem::path file(path);
    // A bare file name has no parent path, so there is no folder to create.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    if (!image.save(QString::fromStdString(path), "PNG"))
        throw std::runtime_error("cannot write " + path);
}
