#pragma once
// A timeline of nested tweens. Each is played at its place on the timeline, in start order, so a
// tween appended after another captures its start value where the earlier one ended.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0) { ease = Ease::Linear; }

    void Append(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);
    void Insert(float at, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);

protected:
    void Begin() override;
    void Render(int loop, float fraction) override;
    void Restore() override;

private:
    struct Entry {
        float at;
        float end;
        std::shared_ptr<TweenCore> tween;
    };

    void Place(float at, const std::shared_ptr<TweenCore>& tween);
    void PlayTo(float time);
    void RewindEntries();

    std::vector<Entry> entries_;  // by start time, then by insertion
    float lastAt_ = 0;            // where the last appended or inserted tween starts
    int loop_ = 0;                // the loop played last
};

}  // namespace engine
