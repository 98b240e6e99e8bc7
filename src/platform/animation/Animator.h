#pragma once
// An animation controller with one layer: named states that each play a clip, moved between by
// triggers. A clip is a function of its progress in [0, 1] over `length` real seconds; when it
// ends the controller goes to the state's `next`, or stays. Triggers stay set until a transition
// from the current state uses them. The first state is where it starts and rests.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

class Animator : public Component {
public:
    struct State {
        std::string name;
        float length = 0;
        std::function<void(float progress)> clip;
        std::string next;  // empty: stay when the clip ends
    };
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;

    // The state's name; only layer 0 exists, other layers read as empty.
    std::string CurrentStateName(int layer) const;
    void SetTrigger(std::string_view trigger);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    const State* Find(std::string_view name) const;
    void Enter(const State* state);
    bool TakeTransition();

    const State* current_ = nullptr;
    float elapsed_ = 0;
    std::set<std::string, std::less<>> triggers_;
};
