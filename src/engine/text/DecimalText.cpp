/*
 * Checks the shape of the text by hand and lets strtod compute the value, so strtod is only given
 * text that is a plain decimal from end to end.
 */
#include "engine/text/DecimalText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

std::size_t SkipDigits(std::string_view text, std::size_t& at) {
    const std::size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at - from;
}

// "-1.5e3" passes; ".5" and "5." pass too, since digits on both sides of the point count together,
// but "." and "1e" fail.
bool PlainDecimal(std::string_view text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    std::size_t digits = SkipDigits(text, at);
    if (at < text.size() && text[at] == '.')
        digits += SkipDigits(text, ++at);
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        if (++at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (SkipDigits(text, at) == 0)
            return false;
    }
    return at == text.size();
}

}  // namespace

std::optional<double> ReadDecimal(std::string_view text) {
    if (!PlainDecimal(text))
        return std::nullopt;
    // strtod sets errno on overflow but does not reset it on success, so a stale ERANGE would
    // reject a good number.
    errno = 0;
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    if (errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace engine
