// What the page's script calls: the state a `dump` prints, where a named control is on the
// canvas, and a storage failure to report.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string>

#include "app/ControlLookup.h"
#include "app/StateDump.h"
#include "app/web/WebGame.h"
#include "engine/Engine.h"
#include "engine/render/CanvasLayout.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

std::string reply;  // the last answer, alive until the next call

const char* Reply(std::string text) {
    reply = std::move(text);
    return reply.c_str();
}

}  // namespace

void LogStorageWarning() {
    static bool said = false;
    char text[512] = "";
    EM_ASM({ stringToUTF8(Module.storageWarning || "", $0, $1); }, text, int(sizeof text));
    if (said || !*text)
        return;
    said = true;
    Log::Warning(text);
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tumbletot_state() {
    WebGame& game = TheWebGame();
    if (!game.runner)
        return "null";
    return Reply(
        StateDump::Collect(game.session->engine().scene(), game.runner->realTime()).dump());
}

// In CSS pixels from the canvas's top left corner; null when missing, hidden or covered.
EMSCRIPTEN_KEEPALIVE const char* tumbletot_control(const char* name) {
    WebGame& game = TheWebGame();
    if (!game.session)
        return "null";
    const Scene& scene = game.session->engine().scene();
    const ControlReach reach = ReachControl(scene, name);
    if (reach.outcome != ControlReach::Outcome::Reached)
        return "null";
    const engine::CanvasRect& rect = reach.rect;
    double width = 0, height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    const Vector2 size = engine::CanvasLayout::SizeOf(scene);
    const engine::CanvasRect fit =
        engine::CanvasLayout::Fit({static_cast<float>(width), static_cast<float>(height)}, size);
    const float scale = fit.size().x / size.x;
    const double left = fit.min.x + rect.min.x * scale;
    const double top = height - (fit.min.y + rect.max.y * scale);
    return Reply("{\"x\":" + std::to_string(left) + ",\"y\":" + std::to_string(top) +
                 ",\"width\":" + std::to_string(rect.size().x * scale) +
                 ",\"height\":" + std::to_string(rect.size().y * scale) + "}");
}

// The page's safe-area insets, in CSS pixels (SDL's window units in the browser): nothing the
// player needs goes under them.
EMSCRIPTEN_KEEPALIVE void tumbletot_safe_area(double top, double bottom) {
    WebGame& game = TheWebGame();
    if (game.window)
        game.window->SetCovered(
            {static_cast<float>(std::max(0.0, top)), static_cast<float>(std::max(0.0, bottom))});
}

EMSCRIPTEN_KEEPALIVE void tumbletot_storage_failed() {
    LogStorageWarning();
}

}  // extern "C"
