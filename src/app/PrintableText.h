#pragma once
// Text from outside (a stored value, a name in a script) as it may be printed to a terminal:
// control characters are written as escapes (\n, \t, \r, \xHH) and a backslash as \\, so no
// value can forge a line of output or send the terminal a command.
#include <string>
#include <string_view>

std::string PrintableText(std::string_view text);
