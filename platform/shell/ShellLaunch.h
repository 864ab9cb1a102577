// Programs started for the player (the opener, a browser): detached from the game, and watched
// until they end.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Starts program (an absolute path) with arguments as the player's own: in a session and process
// group of its own, its standard input and output on /dev/null, holding no other descriptor of
// the game, with every signal at its default and none blocked. Nothing the game does, nor the
// game's end however it comes, ends it. Gives 0 once it runs, else the errno of why it could not
// start. When it ends, ended is told its wait status once, from the event loop, and it is reaped;
// ended is told nothing if the application goes first, and the program runs on.
int StartForPlayer(const QString& program, const QStringList& arguments, std::function<void(int waitStatus)> ended);

}  // namespace platform
