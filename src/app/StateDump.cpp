/*
 * Builds a JSON snapshot of the scene and turns it into one line of text. Collect fills in the
 * built-in fields, then hands the object to the contributor installed through SetContributor; Line
 * adds the leading word.
 */
#include "app/StateDump.h"

#include <cmath>

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioListener.h"
#include "platform/ui/Text.h"

namespace {

StateDump::Contributor contributor;

// Full-screen panels are the scene objects with these names.
const char* const panelNames[] = {"introCanvas",      "gameOverCanvas", "levelCompleteCanvas",
                                  "skinCanvas",       "rateUsCanvas",   "boardingCanvas",
                                  "skinUnlockCanvas", "splashCanvas",   "hud",
                                  "pauseOverlay",     "adOverlay"};

double Rounded(double value, double step) {
    // With a step of 0.001, 1.23456 becomes 1234.56 steps, rounds to 1235 and comes back as about
    // 1.235.
    return std::round(value / step) * step;
}

nlohmann::json ActivePanels(const Scene& scene) {
    nlohmann::json screens = nlohmann::json::array();
    // A panel under an inactive parent is left out, and the list keeps the order of panelNames.
    for (const char* name : panelNames)
        if (GameObject* panel = scene.Find(name); panel && panel->activeInHierarchy())
            screens.push_back(name);
    return screens;
}

nlohmann::json ActiveLabels(const Scene& scene) {
    nlohmann::json labels = nlohmann::json::object();
    // Labels are keyed by object name, so of two active texts with the same name the one visited
    // later stays.
    scene.ForEachComponent([&](Component& c) {
        if (auto* text = dynamic_cast<Text*>(&c); text && text->isActiveAndEnabled())
            labels[text->gameObject().name] = text->text;
    });
    return labels;
}

}  // namespace

void StateDump::SetContributor(Contributor c) {
    contributor = std::move(c);
}

nlohmann::json StateDump::Collect(const Scene& scene, double realSeconds) {
    nlohmann::json state;
    state["t"] = Rounded(realSeconds, 0.001);
    state["timeScale"] = Time::timeScale();
    state["fixedDeltaTime"] = Time::fixedDeltaTime();
    state["audioPaused"] = AudioListener::paused();
    state["screens"] = ActivePanels(scene);
    state["labels"] = ActiveLabels(scene);
    // Runs last, so it can replace the built-in fields; calling an empty std::function would
    // throw.
    if (contributor)
        contributor(state);
    return state;
}

std::string StateDump::Line(const Scene& scene, double realSeconds) {
    return "state " + Collect(scene, realSeconds).dump();
}
