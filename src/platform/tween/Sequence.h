#pragma once
// A timeline of tweens, intervals and callbacks played as one tween. Build it right after
// creating it (before it starts); the tweens put into it are driven by it from then on and
// can no longer be set up or killed on their own. A sequence is dropped, without callbacks, as
// soon as the target of anything in it is freed.
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace engine {
class SequenceCore;
}

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<engine::SequenceCore>& core);

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // Together with the last tween appended or inserted.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    engine::SequenceCore& Building() const;
};
