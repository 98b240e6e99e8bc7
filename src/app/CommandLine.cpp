/*
 * Turns the argument list into Options and a result that says whether to run, print help or report
 * an error. A first word of prefs goes to a small hand-written reader, and anything else goes
 * through CLI11, whose exceptions are caught here and turned into results. Checks that involve
 * more than one option, or need the finished values, follow the parse. StatusWithoutRun then maps
 * the result to output and an exit status.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "engine/text/DecimalText.h"
#include "platform/OutsideFile.h"
#include "sdk/AdStandInSettings.h"

namespace {

const char* description =
    "Tumbletot: ride a growing tower of pals over obstacles.\n"
    "  tumbletot [options]              play in a window\n"
    "  tumbletot --headless [options]   no window, no audio device, virtual clock\n"
    "  tumbletot prefs list|get KEY|set KEY int|string VALUE|delete KEY [--data-dir DIR]\n";

// "390x844": two whole numbers of pixels, each from 64 to 8192.
bool ParseWindowSize(std::string_view text, int& width, int& height) {
    constexpr int smallest = 64, largest = 8192;
    std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    // from_chars takes no leading space or plus sign and stops at the first character that is not
    // a digit, so the end must match too: in 390x844x2 the second part is 844x2, which stops at
    // its x and is refused.
    auto number = [](std::string_view digits, int& value) {
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size() && value >= smallest &&
               value <= largest;
    };
    // Both numbers are read into locals first, so a bad height leaves the caller's width as it
    // was.
    int w = 0, h = 0;
    if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

constexpr char emptyDataDir[] = "--data-dir needs a directory, not an empty name";

// NaN passes every comparison, so a range check alone lets it through.
const CLI::Validator finite(
    [](std::string& text) -> std::string {
        // To CLI11 an empty string from a validator means the value passes, and other text is the
        // error message.
        return engine::ReadDecimal(text) ? "" : "'" + text + "' is not a finite number";
    },
    "FINITE");

const CLI::Validator notNegative(
    [](std::string& text) -> std::string {
        // Text that can't be read counts as 0 and passes here, so this check has to be paired with
        // finite, which refuses it.
        return engine::ReadDecimal(text).value_or(0) < 0 ? "'" + text + "' is below 0" : "";
    },
    ">= 0");

// Checked here as well as where it is read, so a pipe or a folder fails the start at once.
const CLI::Validator regularFile(
    [](std::string& path) -> std::string {
        std::string refusal = OutsideFile::Refusal(path);
        return refusal.empty() ? "" : path + " " + refusal;
    },
    "FILE");

void AddRunOptions(CLI::App& app, Options& o) {
    app.add_flag("--headless", o.headless, "no window, no audio device, virtual clock");
    app.add_option("--data-dir", o.dataDir, "data directory (settings store, service files)");
    app.add_option("--seconds", o.seconds, "stop after S seconds of real time")
        ->check(finite)
        ->check(notNegative);
    app.add_option("--script", o.scriptPath, "timed input script; - reads standard input");
    app.add_flag("--autoplay", o.autoplay, "the built-in player plays");
    app.add_option("--seed", o.seed, "seeds every random draw");
    app.add_option("--ad-network", o.adNetwork, "which ad adapter the scene carries")
        ->check(CLI::IsMember({"direct", "mediation"}));
    app.add_option("--ads", o.ads, "ad stand-in: fill=0..1,latency=S,duration=S,reward=1|0");
    app.add_option("--remote-config", o.remoteConfigPath, "JSON file of remote-config values")
        ->check(regularFile);
    app.add_option("--opened-from-notification", o.openedFromNotification,
                   "start as if opened from a notification with this custom data");
    app.add_option("--language", o.language, "system language (pt, es, en, ...)");
    app.add_flag("--offline", o.offline, "report the network as unreachable");
    app.add_option("--levels-dir", o.levelsDir, "read level files from DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--frame-rate", o.frameRate, "headless: frames per second of the virtual clock")
        ->check(finite)
        ->check(CLI::Range(1.0, 1000.0));
    // One value fills two fields, so it goes through a function. The ValidationError it throws is
    // a CLI::ParseError and ends up in the same catch as CLI11's own errors.
    app.add_option_function<std::string>(
        "--window-size",
        [&o](const std::string& size) {
            if (!ParseWindowSize(size, o.windowWidth, o.windowHeight))
                throw CLI::ValidationError("--window-size",
                                           "expected WIDTHxHEIGHT (e.g. 390x844), not " + size);
        },
        "windowed: the window's size in pixels, WIDTHxHEIGHT (default 540x960)");
    app.add_option("--screenshot", o.screenshotPath, "windowed: write a PNG of the frame shown");
    app.add_option("--screenshot-at", o.screenshotAt, "windowed: when to take the screenshot (s)")
        ->check(finite)
        ->check(notNegative);
    app.add_option("--frame-stats", o.frameStatsPath,
                   "windowed: write frame times, draw calls and time to first frame as JSON");
    app.add_flag("--trace", o.trace,
                 "print 'sound NAME' for each sound played and 'haptic Rigid|Success|Failure' "
                 "for each haptic the game requests, also while haptics are switched off");
}

// `prefs` takes a value that may look like an option (a negative number), so its words are
// taken by hand; only --data-dir is an option there.
CommandLineResult ParsePrefs(int argc, const char* const* argv, Options& o) {
    o.prefsCommand = true;
    // Words 0 and 1 are the program and prefs itself. The rest keep their order in prefsArgs, and
    // nothing here checks their number or meaning.
    for (int i = 2; i < argc; ++i) {
        std::string_view word = argv[i];
        if (word == "--data-dir") {
            if (i + 1 >= argc)
                return {CommandLineResult::Error, "--data-dir needs a directory"};
            // The extra step over the value keeps the directory out of prefsArgs. If the option is
            // repeated, the last one wins.
            o.dataDir = argv[++i];
            if (o.dataDir.empty())
                return {CommandLineResult::Error, emptyDataDir};
        } else if (word.starts_with("--data-dir=")) {
            // 11 is the length of --data-dir= with its equals sign.
            o.dataDir = std::string(word.substr(11));
            if (o.dataDir.empty())
                return {CommandLineResult::Error, emptyDataDir};
        } else {
            o.prefsArgs.emplace_back(word);
        }
    }
    // The default outcome is Run here as well, so it is prefsCommand that tells a prefs call from
    // a game.
    return {};
}

// CLI11's messages may span lines; the contract is one line.
std::string OneLine(std::string text) {
    // For example, "a\nb\n" becomes "a b " and then "a b".
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/x the result is
// /x/tumbletot; with only HOME=/h it is /h/.local/share/tumbletot; with neither it is under the
// current directory.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tumbletot";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local/share/tumbletot";
}

// Only the very first argument can select prefs; after another option the word goes to CLI11 like
// any other. On an error, options may already be partly filled in, so use them only when the
// outcome is Run.
CommandLineResult ParseCommandLine(int argc, const char* const* argv, Options& options) {
    CommandLineResult result;
    if (argc >= 2 && std::string_view(argv[1]) == "prefs")
        result = ParsePrefs(argc, argv, options);
    else {
        CLI::App app{description, "tumbletot"};
        AddRunOptions(app, options);
        // CallForHelp derives from ParseError, so it must be caught first or a request for help
        // would be reported as an error.
        try {
            app.parse(argc, argv);
        } catch (const CLI::CallForHelp&) {
            return {CommandLineResult::Help, app.help()};
        } catch (const CLI::ParseError& e) {
            return {CommandLineResult::Error, OneLine(e.what())};
        }
        // The count tells an empty name that was given from an option left out. Without this check
        // the empty name would be quietly replaced by the default directory below.
        if (app.count("--data-dir") > 0 && options.dataDir.empty())
            return {CommandLineResult::Error, emptyDataDir};
        // Tested after the parse because the two options may come in either order.
        if (options.screenshotAt && options.screenshotPath.empty())
            return {CommandLineResult::Error, "--screenshot-at needs --screenshot FILE"};
        // Only the verdict is used here: a malformed --ads value stops the start with its own
        // message, and the parsed settings are dropped.
        std::string adsError;
        if (!sdk::AdStandInSettings::Parse(options.ads, adsError))
            return {CommandLineResult::Error, adsError};
    }
    // Both branches come through here, so prefs and the game use the same store unless told
    // otherwise.
    if (options.dataDir.empty())
        options.dataDir = DefaultDataDir();
    return result;
}

std::optional<int> StatusWithoutRun(const CommandLineResult& parsed, std::ostream& out,
                                    std::ostream& err) {
    // Help is written as it stands, while an error gets the program's name in front and a line
    // end.
    switch (parsed.outcome) {
        case CommandLineResult::Help:
            out << parsed.message;
            return 0;
        case CommandLineResult::Error:
            err << "tumbletot: " << parsed.message << std::endl;
            return 2;
        case CommandLineResult::Run:
            break;
    }
    return std::nullopt;
}
