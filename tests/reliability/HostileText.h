#pragma once
// Pieces of hostile JSON text for the reader tables: long runs and deep nesting.
#include <string>

inline std::string Repeated(const std::string& piece, int count,
                            const std::string& separator = "") {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? separator : "") + piece;
    return text;
}

// An array nested `depth` deep.
inline std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}
