// Small pictures made by the tests, and reading back what a control drew.
#include "TestPictures.h"

#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace testpictures {

QImage Gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(255 - 8 * x, 8 * y, 40 + (x + y) % 2 * 100));
    return image;
}

GroundWindow::GroundWindow(QSize size)
{
    QPalette palette;
    palette.setColor(QPalette::Window, kGround);
    setPalette(palette);
    setAutoFillBackground(true);
    resize(size);
    show();
    if (!QTest::qWaitForWindowExposed(this))
        ADD_FAILURE() << "the test window was never shown";
}

QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QSet<QRgb> Colours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

}  // namespace testpictures
