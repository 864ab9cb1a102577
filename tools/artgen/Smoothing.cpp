// Smoothing pixels in the notches of the letters' steps.
#include "Smoothing.h"

#include <utility>
#include <vector>

void SmoothSteps(Canvas& canvas, Pixel ink, Pixel ground, Pixel smoothing)
{
    const auto isInk = [&](int x, int y) { return canvas.Contains(x, y) && canvas.At(x, y) == ink; };
    // Decided on the picture as it was before any pixel changed.
    std::vector<std::pair<int, int>> notches;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.At(x, y) != ground)
                continue;
            const bool up = isInk(x, y - 1);
            const bool down = isInk(x, y + 1);
            const bool left = isInk(x - 1, y);
            const bool right = isInk(x + 1, y);
            if (up + down + left + right != 2 || (up && down) || (left && right))
                continue;
            notches.emplace_back(x, y);
        }
    }
    for (const auto& [x, y] : notches)
        canvas.Set(x, y, smoothing);
}
