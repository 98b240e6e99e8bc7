/*
 * Looks up a sky's gradient by exact, case-sensitive name in a small fixed table.
 */
#include "engine/render/SkyPalette.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr SkyGradient defaultSky{{0.42f, 0.70f, 0.96f, 1}, {0.82f, 0.93f, 1.00f, 1}};

// Keep the count equal to the rows: a spare slot would have an empty name, which an empty lookup
// would match before reaching the default.
constexpr std::array<std::pair<std::string_view, SkyGradient>, 5> skies{{
    {"SkyDawn", {{0.96f, 0.58f, 0.56f, 1}, {1.00f, 0.87f, 0.68f, 1}}},
    {"SkyNoon", {{0.26f, 0.60f, 0.98f, 1}, {0.74f, 0.90f, 1.00f, 1}}},
    {"SkyDusk", {{0.40f, 0.29f, 0.62f, 1}, {0.99f, 0.62f, 0.45f, 1}}},
    {"SkyNight", {{0.05f, 0.08f, 0.22f, 1}, {0.22f, 0.29f, 0.54f, 1}}},
    {"SkyAurora", {{0.08f, 0.20f, 0.34f, 1}, {0.36f, 0.86f, 0.72f, 1}}},
}};

}  // namespace

SkyGradient SkyFor(std::string_view name) {
    for (const auto& [skyName, gradient] : skies)
        if (skyName == name)
            return gradient;
    return defaultSky;
}

}  // namespace engine
