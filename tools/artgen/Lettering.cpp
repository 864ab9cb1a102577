// Setting a picture's word in block letters, centred.
#include "Lettering.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "BlockFont.h"
#include "Utf8.h"

namespace {

// Ground always left free round the ink, so that no letter touches the edge.
constexpr int kMargin = 1;

std::vector<std::u32string> SplitLines(std::string_view word)
{
    std::vector<std::u32string> lines(1);
    for (const char32_t character : DecodeUtf8(word)) {
        if (character == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(character);
    }
    return lines;
}

// The lines set as loosely as the width allows: letters one grid column apart with a grid
// column of ground at each end if they fit so, else closer, else with only the least margin.
std::vector<Mask> SetLines(const std::vector<std::u32string>& lines, art::LetterCell cell,
                           int width, std::string_view word)
{
    const int column = std::max(1, cell.width / kCapitalColumns);
    for (const int margin : {column, kMargin}) {
        for (int gap = column; gap >= 1; --gap) {
            std::vector<Mask> set;
            bool fits = true;
            for (const std::u32string& line : lines) {
                set.push_back(SetLine(line, cell, gap));
                fits = fits && set.back().InkBox().width <= width - 2 * margin;
            }
            if (fits)
                return set;
        }
    }
    throw std::invalid_argument("the word \"" + std::string(word) + "\" does not fit its picture");
}

}  // namespace

Mask SetWord(std::string_view word, art::LetterCell cell, int width, int height)
{
    const std::vector<Mask> lines = SetLines(SplitLines(word), cell, width, word);

    // Lines two grid rows apart, each centred across the width on its own ink.
    const int pitch = cell.height + 2 * cell.height / kCapitalRows;
    int stackHeight = 0;
    for (const Mask& line : lines)
        stackHeight = std::max(stackHeight, line.Height());
    stackHeight += pitch * static_cast<int>(lines.size() - 1);
    Mask stack(width, stackHeight);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Box ink = lines[i].InkBox();
        stack.Add(lines[i], (width - ink.width) / 2 - ink.left, pitch * static_cast<int>(i));
    }

    // The whole block centred on its ink, which keeps a word with descenders in the middle too.
    const Box ink = stack.InkBox();
    if (ink.height > height - 2 * kMargin)
        throw std::invalid_argument("the word \"" + std::string(word) + "\" is too tall for its picture");
    Mask placed(width, height);
    placed.Add(stack, 0, (height - ink.height) / 2 - ink.top);
    return placed;
}
