// The entry point of the window suites: one application with the program's look, on the
// offscreen platform unless QT_QPA_PLATFORM says otherwise.
#pragma once

// Runs every test; scaleFactor, when given, is the QT_SCALE_FACTOR of the whole run.
int RunWindowTests(int argc, char** argv, const char* scaleFactor = nullptr);
