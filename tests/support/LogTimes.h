#pragma once
// The log lines of a run, as printed: "<t> <level> <text>".
#include <cstdlib>
#include <sstream>
#include <string>

// The first line whose time is earlier than the line before it; empty when times only increase.
inline std::string FirstLineBackInTime(const std::string& out) {
    std::istringstream lines(out);
    double previous = 0;
    for (std::string line; std::getline(lines, line);) {
        char* end = nullptr;
        const double time = std::strtod(line.c_str(), &end);
        if (end == line.c_str())
            continue;  // not a log line (a dump, a trace)
        if (time < previous)
            return line;
        previous = time;
    }
    return {};
}
