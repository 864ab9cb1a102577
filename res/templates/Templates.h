// The five dialog templates of the program, one function each; LoadDialogTemplate picks by number.
#pragma once

#include "res/DialogTemplate.h"

namespace templates {
const DialogTemplate& AboutBox();    // 100
const DialogTemplate& MainWindow();  // 102
const DialogTemplate& CompInfo();    // 129
const DialogTemplate& Lottery();     // 163
const DialogTemplate& Fortune();     // 164
}  // namespace templates
