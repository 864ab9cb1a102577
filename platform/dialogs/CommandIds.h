// The dialog platform's command numbers: dialog results, message box answers, system commands.
#pragma once

#include "res/DialogTemplate.h"

namespace platform {

// Dialog results and the buttons that closed a message box. OK and Cancel are also the ids of
// those buttons in the templates, which is where they are numbered.
using ::kIdCancel;
using ::kIdOk;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// System menu commands; the low four bits are the platform's own and are ignored.
inline constexpr unsigned kScSize = 0xF000;
inline constexpr unsigned kScMove = 0xF010;
inline constexpr unsigned kScMinimize = 0xF020;
inline constexpr unsigned kScMaximize = 0xF030;
inline constexpr unsigned kScClose = 0xF060;
inline constexpr unsigned kScRestore = 0xF120;

}  // namespace platform
