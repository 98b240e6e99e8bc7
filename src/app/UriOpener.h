#pragma once
// Hands a URI to the desktop's opener (xdg-open): the URI is the opener's one argument, no shell
// sees it, and its environment holds none of the game's secrets. Fire and forget; a failure to
// start the opener is logged.
#include <string>

void OpenWithDesktop(const std::string& uri);
