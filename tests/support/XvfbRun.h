#pragma once
// Runs a command in a virtual X server (Mesa's software GL), for the tests of the game's window.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "support/ProcessRun.h"

// The window's size in a plain run: the canvas fills it exactly.
inline constexpr int windowWidth = 540;
inline constexpr int windowHeight = 960;

bool HaveXvfb();
// `command` and its arguments, inside `xvfb-run` with a screen large enough for the window.
ProcessResult RunInXvfb(const std::vector<std::string>& command);
// The window point (from the top left, as X counts) of a canvas point.
Vector2 WindowPointOf(Vector2 canvasPoint);
