/*
 * Lays nested tweens out on a timeline and plays them by setting each one's play head. Building
 * calls end in Place, which keeps the entries sorted and stretches the duration; this must happen
 * before the first play. While playing, Render turns loop and fraction into a time, and PlayTo
 * hands each entry its share. Entry callbacks can kill the sequence midway, so the playing loops
 * keep checking Finished.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cassert>

#include "engine/tween/CallTween.h"

namespace engine {

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    // After a 1 s tween joined by a 3 s one, the next append starts at 3.
    lastAt_ = duration_;
    Place(lastAt_, tween);
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    Place(lastAt_, tween);
}

void SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
    assert(at >= 0 && "insert at a time from the start of the sequence, in seconds (>= 0)");
    lastAt_ = at;
    Place(at, tween);
}

void SequenceCore::AppendInterval(float seconds) {
    assert(seconds >= 0 && "an interval is a wait in seconds: it cannot be negative");
    assert(untouched() && "build a sequence right after creating it, before it plays");
    // lastAt_ stays, so a Join after an interval still starts with the tween before it.
    duration_ += seconds;
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    assert(callback && "AppendCallback needs a callback to run");
    auto call = std::make_shared<CallTween>();
    call->onComplete = std::move(callback);
    Place(duration_, call);
}

void SequenceCore::Begin() {
    assert(loopType == LoopType::Restart &&
           "a sequence can only restart its loops: give the tweens inside it incremental loops");
}

void SequenceCore::Render(int loop, float fraction) {
    // A long frame can cross several loops: going from loop 0 to 2 plays two loops to their end,
    // so their callbacks run, before the third is shown.
    for (; loop_ < loop && !Finished(); ++loop_) {
        PlayTo(duration_);
        RewindEntries();
    }
    if (!Finished())
        PlayTo(Easing::Evaluate(ease, fraction) * duration_);
}

void SequenceCore::Restore() {
    loop_ = 0;
    RewindEntries();
}

void SequenceCore::Place(float at, const std::shared_ptr<TweenCore>& tween) {
    assert(untouched() && "build a sequence right after creating it, before it plays");
    assert(
        tween && tween->untouched() && !tween->IsNested() &&
        "put a fresh tween into a sequence: one that has not played and is in no other sequence");
    assert(tween->loops >= 0 && "an endless tween cannot be part of a sequence: loop the sequence");
    tween->Nest(shared_from_this());
    // The sequence takes over the tween's lifetimes: when one of them expires the whole sequence
    // dies, and killing by that target finds the sequence.
    for (auto& life : tween->lives()) Bind(life);
    float end = at + tween->Length();
    // upper_bound places the tween after those with the same start, which keeps insertion order.
    auto after = std::upper_bound(entries_.begin(), entries_.end(), at,
                                  [](float t, const Entry& e) { return t < e.at; });
    entries_.insert(after, Entry{at, end, tween});
    duration_ = std::max(duration_, end);
}

void SequenceCore::PlayTo(float time) {
    for (auto& entry : entries_) {
        // Entries are sorted by start, so the first one that starts later ends the pass.
        if (entry.at > time || Finished())
            return;
        // Past its end the tween gets its own length, so rounding cannot leave it unfinished.
        entry.tween->GoTo(time >= entry.end ? entry.tween->Length() : time - entry.at);
    }
}

void SequenceCore::RewindEntries() {
    // Latest first, so where several tweens share a property the earliest start value stays.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) entry->tween->Rewind();
}

}  // namespace engine
