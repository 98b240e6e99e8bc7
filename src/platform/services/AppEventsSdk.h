#pragma once
// What the game sees of the social app-events SDK. Main thread.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace AppEvents {

class Sdk {
public:
    virtual ~Sdk() = default;

    virtual bool IsInitialized() const = 0;
    // `done` runs on the main thread once initialisation has finished.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(
        const std::string& name, std::optional<double> valueToSum,
        const std::optional<std::map<std::string, std::string>>& parameters) = 0;
    // The SDK's own names of its level-achieved event and level parameter.
    virtual std::string LevelAchievedEventName() const = 0;
    virtual std::string LevelParameterName() const = 0;

    // The SDK of this run, or null when the run has none. Set once at start-up.
    static Sdk* Installed() { return installed; }
    static void Install(Sdk* sdk) { installed = sdk; }

private:
    static inline Sdk* installed = nullptr;
};

}  // namespace AppEvents
