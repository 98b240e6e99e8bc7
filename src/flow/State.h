#pragma once
// One phase of a controller: of the game (intro, playing, ...) or of the Boy (its modes).
// Every transition builds a new state. States are shared: a delayed call or an event handler that
// a state schedules holds shared_from_this(), so the state lives until the last of them is done.
#include <memory>
#include <string>

class Collider;

class State : public std::enable_shared_from_this<State> {
public:
    virtual ~State() = default;

    virtual void Tick() {}
    virtual void FixedTick() {}
    virtual void StartExitAnim() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }

    // The class name of the derived state, without namespaces ("GameIntroState").
    std::string Name() const;

protected:
    // Info lines "Entering <Name>" and "Leaving <Name>".
    void LogEntering() const;
    void LogLeaving() const;
};
