// A die as a cube seen from above at an angle: the top face and the left and right faces in
// view, each with its pips, outlined in black.
#include "DiePicture.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace {

struct Point {
    int x;
    int y;
};

// The cube's corners, in pixels, for a 64 x 64 picture: a top face whose sides climb one pixel
// in two, above two side faces 28 pixels deep. The ground shows at least three pixels wide all
// round, so the picture has no frame of its own.
constexpr Point kBack{32, 3};
constexpr Point kLeft{4, 17};
constexpr Point kRight{60, 17};
constexpr Point kFront{32, 31};
constexpr Point kLeftBottom{4, 45};
constexpr Point kRightBottom{60, 45};
constexpr Point kFrontBottom{32, 59};

// A face as a parallelogram: a corner and the two edges from it. A point of the face is
// origin + u * first + v * second with u and v from 0 to 1.
struct Face {
    Point origin;
    Point first;
    Point second;
};

constexpr Face kTopFace{kBack, {kRight.x - kBack.x, kRight.y - kBack.y},
                        {kLeft.x - kBack.x, kLeft.y - kBack.y}};
constexpr Face kLeftFace{kLeft, {kFront.x - kLeft.x, kFront.y - kLeft.y},
                         {kLeftBottom.x - kLeft.x, kLeftBottom.y - kLeft.y}};
constexpr Face kRightFace{kFront, {kRight.x - kFront.x, kRight.y - kFront.y},
                          {kFrontBottom.x - kFront.x, kFrontBottom.y - kFront.y}};

struct FacePoint {
    double u;
    double v;
};

// Pip centres of each value on a face, in face coordinates: the usual pattern of a die.
constexpr double kNear = 0.25;
constexpr double kMiddle = 0.5;
constexpr double kFar = 0.75;
// A pip is a round dot of this radius in pixels, centred on its place on the face.
constexpr double kPipRadius = 2.6;

std::vector<FacePoint> Pips(int value)
{
    switch (value) {
    case 1:
        return {{kMiddle, kMiddle}};
    case 2:
        return {{kNear, kNear}, {kFar, kFar}};
    case 3:
        return {{kNear, kNear}, {kMiddle, kMiddle}, {kFar, kFar}};
    case 4:
        return {{kNear, kNear}, {kNear, kFar}, {kFar, kNear}, {kFar, kFar}};
    case 5:
        return {{kNear, kNear}, {kNear, kFar}, {kMiddle, kMiddle}, {kFar, kNear}, {kFar, kFar}};
    case 6:
        return {{kNear, kNear}, {kMiddle, kNear}, {kFar, kNear},
                {kNear, kFar},  {kMiddle, kFar},  {kFar, kFar}};
    default:
        throw std::invalid_argument("a die face shows 1 to 6 pips");
    }
}

// The face coordinates of a pixel, from the inverse of the face's edges.
FacePoint ToFace(const Face& face, int x, int y)
{
    const double px = x - face.origin.x;
    const double py = y - face.origin.y;
    const double determinant = face.first.x * face.second.y - face.first.y * face.second.x;
    return {(px * face.second.y - py * face.second.x) / determinant,
            (face.first.x * py - face.first.y * px) / determinant};
}

void DrawFace(Canvas& canvas, const Face& face, int value, Pixel colour, Pixel pips)
{
    const std::vector<FacePoint> centres = Pips(value);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const FacePoint p = ToFace(face, x, y);
            if (p.u < 0 || p.u > 1 || p.v < 0 || p.v > 1)
                continue;
            bool onPip = false;
            for (const FacePoint& centre : centres) {
                const double dx = x - (face.origin.x + centre.u * face.first.x + centre.v * face.second.x);
                const double dy = y - (face.origin.y + centre.u * face.first.y + centre.v * face.second.y);
                onPip = onPip || dx * dx + dy * dy <= kPipRadius * kPipRadius;
            }
            canvas.Set(x, y, onPip ? pips : colour);
        }
    }
}

void DrawEdge(Canvas& canvas, Point from, Point to, Pixel colour)
{
    canvas.DrawLine(from.x, from.y, to.x, to.y, colour);
}

}  // namespace

Canvas DrawDiePicture(const art::DieBitmap& die)
{
    const art::DieColours& colours = art::kDieColours;
    Canvas canvas(art::kDieSize, art::kDieSize, Opaque(colours.ground));
    const Pixel pips = Opaque(colours.pips);
    DrawFace(canvas, kTopFace, die.top, Opaque(colours.top), pips);
    DrawFace(canvas, kLeftFace, die.left, Opaque(colours.left), pips);
    DrawFace(canvas, kRightFace, die.right, Opaque(colours.right), pips);

    const Pixel outline = Opaque(colours.outline);
    const std::array<Point, 7> rim{kBack, kRight, kRightBottom, kFrontBottom, kLeftBottom, kLeft,
                                   kBack};
    for (std::size_t i = 0; i + 1 < rim.size(); ++i)
        DrawEdge(canvas, rim[i], rim[i + 1], outline);
    DrawEdge(canvas, kLeft, kFront, outline);
    DrawEdge(canvas, kFront, kRight, outline);
    DrawEdge(canvas, kFront, kFrontBottom, outline);
    return canvas;
}
