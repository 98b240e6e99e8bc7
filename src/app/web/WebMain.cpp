// tumbletot in the browser: the desktop's options and game, one frame per animation frame. The
// page passes the options (from its query string) as arguments; the data folder is /data, kept
// in the browser's storage by pre.js.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/PrefsCommand.h"
#include "app/Runner.h"
#include "app/web/WebGame.h"
#include "device/SdlWindow.h"
#include "device/audio/OpenAlAudioBackend.h"
#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "platform/Scene.h"

namespace {

WebGame game;
std::vector<InputScript::Event> script;

int Fail(const std::string& message, int status) {
    std::cerr << "tumbletot: " << message << std::endl;
    return status;
}

// A page is a phone app: hidden, it pauses and loses focus, its sound stops and its time stands
// still (a hidden page gets no animation frames); shown again, the reverse. Handled as the event
// comes, since there is no frame to poll it in.
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (!game.session)
        return EM_FALSE;
    Scene& scene = game.session->engine().scene();
    if (game.audio)
        game.audio->SuspendOutput(event->hidden);
    if (event->hidden) {
        scene.SendAppFocus(false);
        scene.SendAppPause(true);
    } else {
        game.runner->SkipTimeAway();
        scene.SendAppPause(false);
        scene.SendAppFocus(true);
    }
    return EM_FALSE;
}

void Frame() {
    if (game.runner->Frame())
        return;
    game.runner->Finish();
    emscripten_cancel_main_loop();
}

int Play(const Options& options) {
    // SDL's browser driver; the desktop's check for a display does not apply.
    setenv("SDL_VIDEODRIVER", "emscripten", 1);
    std::string error;
    // The page's style sizes the canvas; SDL follows it (and the pixel ratio) from then on.
    game.window = device::SdlWindow::Open(options.windowWidth, options.windowHeight, error);
    if (!game.window)
        return Fail(error, 1);
    // A phone's screen is all picture: the canvas takes its shape, whatever that is.
    game.window->SetFitting(engine::CanvasLayout::Fitting::Fill);
    EM_ASM({
        if (Module.tumbletotSafeArea)
            Module.tumbletotSafeArea();
    });
    game.audio = device::OpenAlAudioBackend::Open(error);
    if (!game.audio)
        std::cerr << "tumbletot: " << error << std::endl;
    engine::AudioBackend::Install(game.audio.get());
    game.session = GameSession::Start(options, error);
    if (!game.session)
        return Fail(error, 2);
    engine::SqlitePreferenceStore::SetCommitListener([] {
        EM_ASM({
            if (Module.tumbletotSyncStore)
                Module.tumbletotSyncStore();
        });
    });
    game.runner = std::make_unique<Runner>(game.options, game.session->engine(), std::move(script),
                                           game.window.get());
    // The page's focus comes and goes with clicks elsewhere on it; the app's follows its
    // visibility alone.
    SDL_EventState(SDL_WINDOWEVENT, SDL_IGNORE);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
    LogStorageWarning();
    // The browser calls the frames from here on; main returns without ending the runtime.
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}

}  // namespace

WebGame& TheWebGame() {
    return game;
}

int main(int argc, char** argv) {
    game.options.dataDir = "/data";
    CommandLineResult parsed = ParseCommandLine(argc, argv, game.options);
    if (std::optional<int> status = StatusWithoutRun(parsed, std::cout, std::cerr))
        return *status;
    if (game.options.prefsCommand)
        return RunPrefsCommand(game.options.prefsArgs, game.options.dataDir, std::cout, std::cerr);
    if (game.options.headless)
        return Fail("--headless: a page always plays on its canvas", 2);
    if (!game.options.scriptPath.empty()) {
        InputScript read = InputScript::Read(game.options.scriptPath);
        if (!read.ok())
            return Fail(read.error(), 2);
        script = read.events();
    }
    return Play(game.options);
}
