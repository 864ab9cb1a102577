// Writing a drawn picture as a PNG file; the only place the generator uses Qt.
#pragma once

#include <string>

#include "Canvas.h"

// Creates the file's folder when needed; a picture without transparent pixels is written without
// an alpha channel. Throws when the file cannot be written.
void WritePng(const Canvas& canvas, const std::string& path);
