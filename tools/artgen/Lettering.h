// Setting a picture's word: its lines in block letters, centred in the picture.
#pragma once

#include <string_view>

#include "Mask.h"
#include "res/PictureTable.h"

// The word (lines separated by '\n') in the given letter cells, as a mask of width x height
// with the ink centred. Letters stand one grid column apart with as much ground at the ends,
// closer and nearer the ends when a line would not fit otherwise; throws when a line does not
// fit even with the letters one pixel apart and one pixel from the ends.
Mask SetWord(std::string_view word, art::LetterCell cell, int width, int height);
