/*
 * Turns script text into a list of events sorted by time. Parse walks the lines and hands each to
 * ParseLine, which reads the time and then lets AddHold, AddClick or AddFixed append events. Those
 * helpers return an error text, empty on success, and the first error ends the parse with no
 * events kept. The time of the previous command line is carried from line to line, because a "+"
 * delay counts from it.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <span>

#include "engine/text/DecimalText.h"
#include "platform/OutsideFile.h"

namespace {

using Kind = InputScript::Kind;
using Event = InputScript::Event;

// Commands made of fixed words: the command and, for some, the one word that must follow it.
struct FixedCommand {
    // A command with several possible arguments has one row for each, and an empty argument means
    // the command stands alone.
    std::string_view word;
    std::string_view argument;
    Kind kind;
};

constexpr FixedCommand fixedCommands[] = {
    {"press", "", Kind::Press},
    {"release", "", Kind::Release},
    {"focus", "lost", Kind::FocusLost},
    {"focus", "gained", Kind::FocusGained},
    {"pause", "", Kind::Pause},
    {"resume", "", Kind::Resume},
    {"ad", "reward", Kind::AdReward},
    {"ad", "close", Kind::AdClose},
    {"ad", "fail-load", Kind::AdFailLoad},
    {"ad", "fail-show", Kind::AdFailShow},
    {"dump", "", Kind::Dump},
    {"trace", "on", Kind::TraceOn},
    {"trace", "off", Kind::TraceOff},
    {"quit", "", Kind::Quit},
};

std::vector<std::string_view> Words(std::string_view line) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    // The carriage return counts as blank, so lines ending in CRLF read the same as those ending
    // in LF.
    constexpr std::string_view blanks = " \t\r\v\f";
    std::vector<std::string_view> words;
    for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;
         start = line.find_first_not_of(blanks, start)) {
        // The last word has no blank after it; min turns npos into the end of the line.
        const std::size_t end = std::min(line.find_first_of(blanks, start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end;
    }
    return words;
}

std::string Quoted(std::string_view word) {
    return "'" + std::string(word) + "'";
}

// Reads a non-negative, finite number of seconds; returns what is wrong, or nothing.
std::string ReadSeconds(std::string_view digits, std::string_view shown, double& out) {
    const std::optional<double> seconds = engine::ReadDecimal(digits);
    if (!seconds)
        return Quoted(shown) + " is not a number of seconds";
    out = *seconds;
    // signbit rather than a comparison with 0, so that "-0" is refused as well.
    if (std::signbit(out))
        return Quoted(shown) + " is a negative time";
    return {};
}

// With a previous time of 3, "+0.5" gives 3.5 and "0.5" gives 0.5. The digits go on without the
// plus, while an error quotes the word as written.
std::string ReadWhen(std::string_view word, double previous, double& out) {
    const bool relative = word.starts_with('+');
    std::string error = ReadSeconds(relative ? word.substr(1) : word, word, out);
    if (relative)
        out += previous;
    return error;
}

std::string AddHold(std::span<const std::string_view> args, Event event,
                    std::vector<Event>& events) {
    double seconds = 0;
    if (args.size() != 1)
        return "hold takes one duration in seconds";
    // The duration is checked before either event is added, so a bad hold adds nothing.
    if (std::string error = ReadSeconds(args[0], args[0], seconds); !error.empty())
        return error;
    // "2 hold 0.5" adds a Press at 2 and a Release at 2.5, both with the same script line.
    events.push_back(event);
    event.kind = Kind::Release;
    event.time += seconds;
    events.push_back(event);
    return {};
}

std::string AddClick(std::span<const std::string_view> args, Event event,
                     std::vector<Event>& events) {
    if (args.size() != 1)
        return "click takes one button name";
    event.kind = Kind::Click;
    event.name = args[0];
    events.push_back(std::move(event));
    return {};
}

// Goes through the rows of the command until one fits the arguments, gathering the accepted words
// on the way for the error: "focus" alone gives "focus takes one of lost or gained".
std::string AddFixed(std::string_view command, std::span<const std::string_view> args, Event event,
                     std::vector<Event>& events) {
    bool known = false;
    std::string choices;
    for (const FixedCommand& fixed : fixedCommands) {
        if (fixed.word != command)
            continue;
        known = true;
        const bool fits =
            fixed.argument.empty() ? args.empty() : args.size() == 1 && args[0] == fixed.argument;
        if (fits) {
            event.kind = fixed.kind;
            events.push_back(std::move(event));
            return {};
        }
        // A row without an argument adds nothing here, so for "press x" the list stays empty and
        // the error says that press takes no arguments.
        choices += (choices.empty() ? "" : " or ") + std::string(fixed.argument);
    }
    if (!known)
        return "unknown command " + Quoted(command);
    if (choices.empty())
        return std::string(command) + " takes no arguments";
    return std::string(command) + " takes one of " + choices;
}

// Adds the line's events; returns what is wrong with it, or nothing.
std::string ParseLine(std::string_view text, int line, double& previous,
                      std::vector<Event>& events) {
    const std::vector<std::string_view> words = Words(text);
    if (words.empty())
        return {};
    Event event;
    event.line = line;
    if (std::string error = ReadWhen(words[0], previous, event.time); !error.empty())
        return error;
    // Taken from the line's own time before a hold adds its release, so the next "+" counts from
    // the press.
    previous = event.time;
    if (words.size() == 1)
        return "a command must follow the time";
    const std::string_view command = words[1];
    const auto args = std::span(words).subspan(2);
    if (command == "hold")
        return AddHold(args, std::move(event), events);
    if (command == "click")
        return AddClick(args, std::move(event), events);
    return AddFixed(command, args, std::move(event), events);
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    double previous = 0;
    std::size_t start = 0;
    // At the last line end is text.size(), and start then goes one past it and stops the loop.
    // Text ending in a newline gives one more, empty line, which adds no events.
    for (int line = 1; start <= text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string error =
            ParseLine(text.substr(start, end - start), line, previous, script.events_);
        if (!error.empty()) {
            // Events of the good lines before the error are dropped, so a failed script has
            // nothing to play.
            script.events_.clear();
            script.error_ = "line " + std::to_string(line) + ": " + error;
            return script;
        }
        start = end + 1;
    }
    // A hold can put its release after later commands: "1 hold 5" and then "+1 click x" come in as
    // 1, 6, 2 and are sorted to 1, 2, 6. The stable sort keeps script order for equal times.
    std::stable_sort(script.events_.begin(), script.events_.end(), Event::Earlier);
    return script;
}

InputScript InputScript::Read(const std::string& path) {
    const bool standardInput = path == "-";
    const std::string source = standardInput ? "standard input" : path;
    OutsideFile::Contents read =
        standardInput ? OutsideFile::ReadStream(std::cin) : OutsideFile::Read(path);
    if (!read.text) {
        InputScript unread;
        // A missing file gets the short message; any other failure adds the reason.
        unread.error_ = "cannot read the script " + source + (read.missing ? "" : ": it " + read.reason);
        return unread;
    }
    InputScript script = Parse(*read.text);
    if (!script.ok())
        script.error_ = source + ": " + script.error_;
    return script;
}
