/*
 * Draws four bar charts stacked in one picture, all over the same list of levels. Draw pairs each
 * title and color with a function that reads one value from a level, and DrawPanel turns those
 * values into bars. Each panel is scaled to its own highest value, so heights compare within a
 * panel but not between panels. Bars stand in the order of the list.
 */
#include "DifficultyChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// In pixels, side margins included: 1400 - 70 - 20 leaves 1310 for the bars.
constexpr int width = 1400;
constexpr float panelHeight = 190;
constexpr float left = 70;
constexpr float right = 20;
constexpr float top = 50;
constexpr float gapBetween = 40;

constexpr Rgb background{250, 250, 252};
constexpr Rgb ink{40, 40, 48};
constexpr Rgb grid{220, 220, 228};
constexpr Rgb failed{230, 40, 40};

struct Panel {
    const char* title;
    Rgb color;
    std::function<float(const ChartedLevel&)> value;
};

std::string Number(float value) {
    char text[16];
    std::snprintf(text, sizeof text, value >= 10 ? "%.0f" : "%.1f", value);
    return text;
}

// A scale end that reads well: 1, 2 or 5 times a power of ten.
float RoundUp(float value) {
    // Zero has no logarithm, and a scale of 1 keeps the divisions by it valid when all values are
    // zero.
    if (value <= 0)
        return 1;
    // For 37 the power is 10, and 10 and 20 are too small, so the scale ends at 50.
    float power = std::pow(10.0f, std::floor(std::log10(value)));
    for (float step : {1.0f, 2.0f, 5.0f, 10.0f})
        if (value <= step * power)
            return step * power;
    // Reached only when float rounding leaves the power slightly too small.
    return 10 * power;
}

void DrawPanel(Canvas& canvas, const Panel& panel, const std::vector<ChartedLevel>& levels,
               float y0) {
    float plotWidth = width - left - right;
    // Needs at least one level; Draw returns before this for an empty list.
    float barWidth = plotWidth / levels.size();
    float highest = 0;
    for (const ChartedLevel& level : levels) highest = std::max(highest, panel.value(level));
    float scale = RoundUp(highest);
    canvas.Text(left, y0 - 8, panel.title, 15, ink);
    for (int tick = 0; tick <= 4; ++tick) {
        // y grows downwards, so tick 0 lies at the bottom of the panel and tick 4 at its top.
        float y = y0 + panelHeight - panelHeight * tick / 4;
        canvas.Line(left, y, width - right, y, grid);
        std::string label = Number(scale * tick / 4);
        canvas.Text(left - 8 - canvas.TextWidth(label, 11), y + 4, label, 11, ink);
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        float x = left + i * barWidth;
        float h = panelHeight * panel.value(levels[i]) / scale;
        // A level that was not completed is red in all the panels, not only in the one for time.
        Rgb color = levels[i].run.completed ? panel.color : failed;
        canvas.FillRect(x + 1, y0 + panelHeight - h, x + barWidth - 1, y0 + panelHeight, color);
        if (levels[i].number % 5 == 0 || levels[i].number == 1) {
            std::string label = std::to_string(levels[i].number);
            canvas.Text(x + barWidth / 2 - canvas.TextWidth(label, 10) / 2, y0 + panelHeight + 13,
                        label, 10, ink);
        }
    }
}

}  // namespace

std::unique_ptr<Canvas> DifficultyChart::Draw(const std::vector<ChartedLevel>& levels) {
    const Panel panels[] = {
        {"Length (units to the ending)",
         {92, 102, 133},
         [](const ChartedLevel& l) { return l.figures.length; }},
        {"Obstacle density (obstacles per 100 units)",
         {237, 107, 84},
         [](const ChartedLevel& l) { return l.figures.density; }},
        {"Hazards (ceilings, prisms, villains, gaps)",
         {158, 64, 217},
         [](const ChartedLevel& l) { return static_cast<float>(l.figures.hazards); }},
        {"Validated completion time (seconds; red: not completed)",
         {77, 160, 230},
         [](const ChartedLevel& l) { return static_cast<float>(l.run.seconds); }},
    };
    // Four panels give 50 + 4 * 230 + 10 = 980. The first starts at 70, so the last ends at 950
    // and leaves 30 for its level numbers.
    int height = static_cast<int>(top + std::size(panels) * (panelHeight + gapBetween) + 10);
    auto canvas = std::make_unique<Canvas>(width, height, background);
    canvas->Text(left, 28, "Tumbletot levels: the difficulty curve", 20, ink);
    if (levels.empty())
        return canvas;
    float y = top + 20;
    for (const Panel& panel : panels) {
        DrawPanel(*canvas, panel, levels, y);
        y += panelHeight + gapBetween;
    }
    return canvas;
}
