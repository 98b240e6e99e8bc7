/*
 * Formats run results for a terminal and for Markdown. CellsOf turns a result into strings once,
 * and both layouts are built from those, so they agree on rounding, dashes and notes. The terminal
 * header goes through the same padding as the rows, which keeps the columns aligned.
 */
#include "ValidationTable.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "LevelSet.h"

namespace {

// Field order matters: `titles` below fills the cells by position.
struct Cells {
    std::string level, result, attempts, seconds, points, multiplier, perfects, pals, closest, note;
};

std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

Cells CellsOf(const LevelRunResult& r) {
    Cells cells;
    cells.level = std::to_string(r.level);
    int played = LevelSet::GameLevelFor(r.level);
    // The game level is added only when it differs from the file number; a file 61 played as level
    // 111 would read "61 (111)".
    if (played != r.level)
        cells.level += " (" + std::to_string(played) + ")";
    cells.result = r.completed ? "completed" : "NOT COMPLETED";
    cells.attempts = std::to_string(r.attempts);
    cells.seconds = Format("%.1f", r.seconds);
    cells.points = std::to_string(r.points);
    cells.multiplier = r.completed ? "x" + std::to_string(r.multiplier) : "-";
    cells.perfects = std::to_string(r.perfects);
    cells.pals = std::to_string(r.palsSpent);
    // A negative value means that no close call was recorded, so it prints as a dash.
    cells.closest = r.closestCall < 0 ? "-" : Format("%.2f", r.closestCall);
    // An error takes precedence over the account of a loss; a completed run without an error
    // leaves the note empty.
    if (!r.error.empty())
        cells.note = r.error;
    else if (!r.completed)
        cells.note = (r.lostBy.empty() ? std::string("lost") : r.lostBy) + " at z " +
                     Format("%.1f", r.lostAtZ);
    return cells;
}

// Text as wide as the column or wider is returned whole, so a long value shifts the row rather
// than losing characters. Pad("7", 5, true) gives four spaces and the 7.
std::string Pad(const std::string& text, std::size_t width, bool right) {
    if (text.size() >= width)
        return text;
    std::string fill(width - text.size(), ' ');
    return right ? fill + text : text + fill;
}

// The widths include the gaps between columns: "NOT COMPLETED" has 13 characters in a column of
// 14, which leaves one space. The note comes last because its length is open.
std::string TextLine(const Cells& c) {
    return Pad(c.level, 9, false) + Pad(c.result, 14, false) + Pad(c.attempts, 5, true) +
           Pad(c.seconds, 9, true) + Pad(c.points, 8, true) + Pad(c.multiplier, 5, true) +
           Pad(c.perfects, 10, true) + Pad(c.pals, 6, true) + Pad(c.closest, 9, true) +
           (c.note.empty() ? "" : "  " + c.note);
}

// Shorter than the Markdown headings where the column is narrow: "multiplier" would overflow a
// width of 5.
const Cells titles{"level", "result",   "tries", "seconds", "points",
                   "mult",  "perfects", "pals",  "closest", ""};

}  // namespace

std::string ValidationTable::Header() {
    return TextLine(titles);
}

std::string ValidationTable::Row(const LevelRunResult& result) {
    return TextLine(CellsOf(result));
}

std::string ValidationTable::Markdown(const std::vector<LevelRunResult>& results) {
    std::string text =
        "| level | result | attempts | seconds | points | multiplier | perfects | pals spent | "
        "closest call | note |\n|---:|---|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const LevelRunResult& r : results) {
        Cells c = CellsOf(r);
        text += "| " + c.level + " | " + c.result + " | " + c.attempts + " | " + c.seconds + " | " +
                c.points + " | " + c.multiplier + " | " + c.perfects + " | " + c.pals + " | " +
                c.closest + " | " + c.note + " |\n";
    }
    return text;
}

std::string ValidationTable::Summary(const std::vector<LevelRunResult>& results,
                                     double wallSeconds) {
    auto completed = std::count_if(results.begin(), results.end(), [](const auto& r) { return r.completed; });
    // Sums time inside the game, not time spent computing; the 0.0 start makes the sum a double.
    double played =
        std::accumulate(results.begin(), results.end(), 0.0,
                        [](double sum, const auto& r) { return sum + r.simulatedSeconds; });
    std::string text = std::to_string(completed) + " of " + std::to_string(results.size()) +
                       " levels completed; " + Format("%.0f", played) + " s of play took " +
                       Format("%.1f", wallSeconds) + " s";
    // Guards the division when no measurable time has passed; the speed factor is then left out.
    if (wallSeconds > 0)
        text += " (" + Format("%.0f", played / wallSeconds) + " times real time)";
    return text;
}
