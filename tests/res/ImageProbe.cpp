// Measuring pictures: colours, shares, ink boxes and marks.
#include "ImageProbe.h"

#include <algorithm>
#include <utility>

namespace probe {

namespace {

QRgb Opaque(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return qAlpha(pixel) == 0 ? 0 : qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

bool Inside(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

// Calls visit(x, y) for the point and its eight neighbours.
template <typename Visit>
void ForEachAround(const QPoint& p, Visit visit)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            visit(p.x() + dx, p.y() + dy);
    }
}

// The mark of `colour` containing (x, y), marked in `seen`; returns its pixels.
std::vector<QPoint> TakeMark(const QImage& image, QRgb colour, int x, int y, Region& seen)
{
    std::vector<QPoint> mark;
    std::vector<QPoint> stack{{x, y}};
    seen[y][x] = true;
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        mark.push_back(p);
        ForEachAround(p, [&](int nx, int ny) {
            if (!Inside(image, nx, ny) || seen[ny][nx] || Opaque(image, nx, ny) != colour)
                return;
            seen[ny][nx] = true;
            stack.emplace_back(nx, ny);
        });
    }
    return mark;
}

Region EmptyRegion(const QImage& image)
{
    return Region(static_cast<std::size_t>(image.height()),
                  std::vector<bool>(static_cast<std::size_t>(image.width()), false));
}

}  // namespace

std::map<QRgb, int> CountColours(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[Opaque(image, x, y)];
    }
    return counts;
}

double Share(const QImage& image, QRgb colour)
{
    const auto counts = CountColours(image);
    const auto found = counts.find(colour);
    const int count = found == counts.end() ? 0 : found->second;
    return static_cast<double>(count) / (image.width() * image.height());
}

QRect InkBox(const QImage& image, QRgb ground)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Opaque(image, x, y) != ground)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

int CountMarks(const QImage& image, QRgb colour)
{
    Region seen = EmptyRegion(image);
    int marks = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y][x] || Opaque(image, x, y) != colour)
                continue;
            TakeMark(image, colour, x, y, seen);
            ++marks;
        }
    }
    return marks;
}

Region FloodRegion(const QImage& image, QPoint seed)
{
    Region region = EmptyRegion(image);
    const QRgb colour = Opaque(image, seed.x(), seed.y());
    std::vector<QPoint> stack{seed};
    region[seed.y()][seed.x()] = true;
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        const std::pair<int, int> sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& [dx, dy] : sides) {
            const int nx = p.x() + dx;
            const int ny = p.y() + dy;
            if (!Inside(image, nx, ny) || region[ny][nx] || Opaque(image, nx, ny) != colour)
                continue;
            region[ny][nx] = true;
            stack.emplace_back(nx, ny);
        }
    }
    return region;
}

int CountMarksInside(const QImage& image, const Region& region, QRgb colour)
{
    Region seen = EmptyRegion(image);
    int marks = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y][x] || Opaque(image, x, y) != colour)
                continue;
            const std::vector<QPoint> mark = TakeMark(image, colour, x, y, seen);
            bool enclosed = true;
            for (const QPoint& p : mark) {
                ForEachAround(p, [&](int nx, int ny) {
                    if (!Inside(image, nx, ny) || (Opaque(image, nx, ny) != colour && !region[ny][nx]))
                        enclosed = false;
                });
            }
            marks += enclosed ? 1 : 0;
        }
    }
    return marks;
}

QImage TurnedClockwise(const QImage& image)
{
    QImage turned(image.height(), image.width(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            turned.setPixel(image.height() - 1 - y, x, image.pixel(x, y));
    }
    return turned;
}

}  // namespace probe
