/*
 * Holds at most one background read plus two finished copies: the one read ahead and the one taken
 * last. Start, Take, Peek and the destructor first call Finish, which waits for the worker and
 * stores its result, so the copies are touched only on the calling thread.
 */
#include "level/LevelReadAhead.h"

#include <utility>

#include "platform/BackgroundTask.h"
#include "platform/Resources.h"

LevelReadAhead::~LevelReadAhead() {
    Finish();
}

void LevelReadAhead::Start(const std::string& name) {
    Finish();
    // The stamp is not compared here; Take does that and reads again if the file changed.
    if (ahead_ && ahead_->name == name)
        return;
    pending_ = StartInBackground([name] { return ReadNow(name, Resources::Stamp(name)); });
}

const LevelReadAhead::Read& LevelReadAhead::Take(const std::string& name) {
    Finish();
    std::optional<std::string> stamp = Resources::Stamp(name);
    if (Fresh(ahead_, name, stamp)) {
        last_ = std::move(ahead_);
        // A moved-from optional still holds a value, so it has to be emptied explicitly.
        ahead_.reset();
    } else if (!Fresh(last_, name, stamp)) {
        last_ = ReadNow(name, std::move(stamp));
    }
    return last_->read;
}

const LevelData* LevelReadAhead::Peek(const std::string& name) {
    Finish();
    if (!ahead_ || ahead_->name != name || !ahead_->read.result.level)
        return nullptr;
    return &*ahead_->read.result.level;
}

bool LevelReadAhead::Fresh(const std::optional<Copy>& copy, const std::string& name,
                           const std::optional<std::string>& stamp) {
    // Without a stamp nothing is fresh; two empty stamps would otherwise compare equal.
    return copy && stamp && copy->name == name && copy->stamp == stamp;
}

// The stamp is taken before the text: a file changed in between reads as changed next time.
LevelReadAhead::Copy LevelReadAhead::ReadNow(const std::string& name,
                                             std::optional<std::string> stamp) {
    Copy copy{name, std::move(stamp), {}};
    if (std::optional<std::string> text = Resources::LoadText(name)) {
        copy.read.found = true;
        copy.read.result = LevelFileReader::Read(*text);
    }
    return copy;
}

void LevelReadAhead::Finish() {
    // After get the future is no longer valid, so repeated calls do nothing.
    if (pending_.valid())
        ahead_ = pending_.get();
}
