#pragma once
// A record of what happened lately, for tests and tools to look back on: a run of any length
// keeps at least the latest `kept` entries and at most twice as many, so a long headless run
// does not grow with every sound or haptic.
#include <cstddef>
#include <vector>

namespace engine {

template <typename T, std::size_t kept = 4096>
void AppendRecent(std::vector<T>& history, T entry) {
    // The older half goes at once, so each entry is moved at most once on average.
    if (history.size() >= 2 * kept)
        history.erase(history.begin(), history.end() - kept);
    history.push_back(std::move(entry));
}

}  // namespace engine
