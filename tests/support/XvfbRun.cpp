/*
 * Runs commands under `xvfb-run` and maps canvas points to window points.
 */
#include "support/XvfbRun.h"

#include <cstdlib>

#include "engine/render/CanvasLayout.h"

bool HaveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

ProcessResult RunInXvfb(const std::vector<std::string>& command) {
    // `-a` picks a free display number, so runs side by side do not collide.
    std::vector<std::string> args = {"-a", "-s", "-screen 0 1280x1024x24"};
    args.insert(args.end(), command.begin(), command.end());
    return RunProgram("xvfb-run", args);
}

Vector2 WindowPointOf(Vector2 canvasPoint) {
    auto fit = engine::CanvasLayout::Fit({float(windowWidth), float(windowHeight)});
    Vector2 p = fit.min + canvasPoint * (fit.size().x / engine::CanvasLayout::referenceSize.x);
    // Canvas y grows upward and window y downward: canvas y 0 lands at 960.
    return {p.x, float(windowHeight) - p.y};
}
