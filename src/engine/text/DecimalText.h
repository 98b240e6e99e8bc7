#pragma once
// Numbers in text the player or a script wrote: "0.5", "-2", "1e3". Not the other forms strtod
// takes ('+', leading spaces, hex, "inf", "nan"), nor anything after the number.
#include <optional>
#include <string_view>

namespace engine {

// The whole of `text` as a finite number, or nothing.
std::optional<double> ReadDecimal(std::string_view text);

}  // namespace engine
