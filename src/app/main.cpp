// tumbletot: the game in a window, headless for automation, or the settings-store tool.
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/PrefsCommand.h"
#include "app/Runner.h"
#include "device/SdlWindow.h"
#include "device/audio/OpenAlAudioBackend.h"
#include "engine/audio/AudioBackend.h"

namespace {

int Fail(const std::string& message, int status) {
    std::cerr << "tumbletot: " << message << std::endl;
    return status;
}

// A window without sound still plays: the game goes on silent.
std::unique_ptr<device::OpenAlAudioBackend> OpenAudio() {
    std::string error;
    auto audio = device::OpenAlAudioBackend::Open(error);
    if (!audio)
        std::cerr << "tumbletot: " << error << std::endl;
    return audio;
}

int RunSession(const Options& options, std::vector<InputScript::Event> script,
               device::SdlWindow* window) {
    std::string error;
    auto session = GameSession::Start(options, error);
    if (!session)
        return Fail(error, 2);
    return Runner(options, session->engine(), std::move(script), window).Run();
}

int Play(const Options& options) {
    std::vector<InputScript::Event> script;
    if (!options.scriptPath.empty()) {
        InputScript read = InputScript::Read(options.scriptPath);
        if (!read.ok())
            return Fail(read.error(), 2);
        script = read.events();
    }
    std::unique_ptr<device::SdlWindow> window;
    std::unique_ptr<device::OpenAlAudioBackend> audio;
    if (!options.headless) {
        std::string error;
        window = device::SdlWindow::Open(options.windowWidth, options.windowHeight, error);
        if (!window)
            return Fail(error, 1);
        audio = OpenAudio();
    }
    // Installed before the scene is built, which makes the sources; the recording back end is
    // put back before the device closes.
    engine::AudioBackend::Install(audio.get());
    int status = RunSession(options, std::move(script), window.get());
    engine::AudioBackend::Install(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CommandLineResult parsed = ParseCommandLine(argc, argv, options);
    if (std::optional<int> status = StatusWithoutRun(parsed, std::cout, std::cerr))
        return *status;
    if (options.prefsCommand)
        return RunPrefsCommand(options.prefsArgs, options.dataDir, std::cout, std::cerr);
    return Play(options);
}
