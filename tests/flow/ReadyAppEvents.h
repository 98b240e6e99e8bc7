/*
 * Stands in for the app events SDK with one that reports itself initialized and discards what it
 * is given, so the manager's own record is what tests read.
 */
#pragma once
// App events over an SDK that is up and takes every event.
#include "services/AppEventsManager.h"

class ReadyAppEventsSdk final : public AppEvents::Sdk {
public:
    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void()> done) override { done(); }
    void ActivateApp() override {}
    void LogAppEvent(const std::string&, std::optional<double>,
                     const std::optional<std::map<std::string, std::string>>&) override {}
    std::string LevelAchievedEventName() const override { return "level_achieved"; }
    std::string LevelParameterName() const override { return "level"; }
};

class ReadyAppEvents final : public AppEventsManager {
public:
    ReadyAppEvents() : AppEventsManager(&sdk) {}

private:
    // Static, so it is already constructed when the base constructor receives its address.
    static inline ReadyAppEventsSdk sdk;
};
