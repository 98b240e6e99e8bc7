#pragma once
// The `state <json>` line of a `dump` script command.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

class Scene;

class StateDump {
public:
    // The game adds its own fields (game state, the Boy, the score...) through this.
    using Contributor = std::function<void(nlohmann::json&)>;

    static void SetContributor(Contributor contributor);
    // Time, time scale and fixed step, the active full-screen panels and every active label.
    static nlohmann::json Collect(const Scene& scene, double realSeconds);
    static std::string Line(const Scene& scene, double realSeconds);
};
