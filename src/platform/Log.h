#pragma once
// The engine's log: three levels, one line per call. Texts are kept exactly as given.
#include <string_view>

namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

}  // namespace Log
