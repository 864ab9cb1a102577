// A one-bit picture: which pixels carry ink. Letters are set into a mask before they are coloured.
#pragma once

#include <vector>

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;   // zero when the mask holds no ink
    int height = 0;
};

class Mask {
public:
    Mask(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    bool At(int x, int y) const;  // false outside the mask
    void Set(int x, int y);       // ignored outside the mask

    // The smallest rectangle holding all ink.
    Box InkBox() const;
    // The other mask's ink added with its top left corner at (x, y).
    void Add(const Mask& other, int x, int y);
    // A quarter turn anticlockwise: the top row becomes the left column, read from the bottom.
    Mask TurnedAnticlockwise() const;
    // Every ink pixel also inked one pixel to its right; one column wider.
    Mask Emboldened() const;

private:
    int m_width;
    int m_height;
    std::vector<bool> m_ink;
};
