// What assistive technology reads of the board: the board as a pane and its pictures as children.
#pragma once

#include <QAccessible>

class BoardPicture;

// Installs, once, the accessibility factory of the board widget (BoardWidget) alone.
void InstallBoardAccessibility();

// The accessible interface of a picture of the board, made the first time it is asked for and
// kept until the picture goes.
QAccessibleInterface* AccessiblePicture(BoardPicture* picture);

// Sends the event about the picture, when a client on the bus can hear it.
void SendAccessibleEvent(BoardPicture* picture, QAccessible::Event type);
