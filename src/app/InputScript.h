#pragma once
// A timed input script for headless runs: one command per line, `<when> <command> [arguments]`,
// `#` comments, blank lines ignored. <when> is real seconds since start ("3.5") or a delay after
// the previous command line's <when> ("+0.5"; from the start on the first line). `hold S` is a
// press now and a release S seconds later; the next "+" counts from the press.
#include <string>
#include <string_view>
#include <vector>

class InputScript {
public:
    enum class Kind {
        Press,
        Release,
        Click,
        FocusLost,
        FocusGained,
        Pause,
        Resume,
        AdReward,
        AdClose,
        AdFailLoad,
        AdFailShow,
        Dump,
        TraceOn,
        TraceOff,
        Quit,
    };

    struct Event {
        double time = 0;  // real seconds since start
        Kind kind = Kind::Press;
        std::string name;  // what a click clicks, e.g. "skinsGrid/3/buyButton"
        int line = 0;      // where the script says it

        bool operator==(const Event&) const = default;
        static bool Earlier(const Event& a, const Event& b) { return a.time < b.time; }
    };

    // The events sorted by time (equal times keep script order), or the first error as
    // "line N: what is wrong".
    static InputScript Parse(std::string_view text);
    // Reads and parses a file; "-" reads standard input. Errors start with where it came from.
    static InputScript Read(const std::string& path);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
    std::string error_;
};
