/*
 * Runs the game frame by frame. Frame applies the script events that are due, polls the window,
 * lets the autoplayer act and then has the engine run one frame; with a window, the engine calls
 * back into PresentFrame to draw and show the picture. realTime_ ties these together: it picks the
 * due events, stamps dumps and decides when the run and the screenshot are due. It moves forward
 * after the engine's frame, so during a frame it still holds the time at which that frame began.
 */
#include "app/Runner.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/ControlLookup.h"
#include "app/PrintableText.h"
#include "app/StateDump.h"
#include "device/SdlWindow.h"
#include "engine/Engine.h"
#include "engine/render/CanvasLayout.h"
#include "engine/trace/TraceSink.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "sdk/AdStage.h"

Runner::Runner(const Options& options, engine::Engine& engine,
               std::vector<InputScript::Event> script, device::SdlWindow* window)
    : options_(options),
      engine_(engine),
      script_(std::make_unique<ScriptPlayer>(std::move(script))),
      window_(window),
      lastFrame_(std::chrono::steady_clock::now()) {
    if (options_.autoplay)
        autoPlayer_ = std::make_unique<AutoPlayer>(engine_.scene(), options_.seed.value_or(1));
    engine::TraceSink::SetEnabled(options_.trace);
    // Drawing, screenshots and frame statistics hang on this branch: a headless run sets no render
    // callback here, and frameStats_ stays empty.
    if (window_) {
        engine_.render = [this] { PresentFrame(); };
        ListenToWindow();
        if (!options_.frameStatsPath.empty())
            frameStats_.emplace();
    }
}

// Escape is the pause control's key, working where a tap on the control would; the window's
// focus is the app's.
void Runner::ListenToWindow() {
    // The control is looked up at the key press rather than now, so the answer fits the scene of
    // that moment; if it cannot be reached, the key does nothing.
    window_->SetHandlers({[this] {
                              ControlReach pause = ReachControl(engine_.scene(), "pauseButton");
                              if (pause.outcome == ControlReach::Outcome::Reached)
                                  pause.button->Click();
                          },
                          [this](bool focused) { engine_.scene().SendAppFocus(focused); }});
}

Runner::~Runner() {
    // The callback captures this, so it has to go before the Runner does; the engine is held by
    // reference and can outlive it.
    engine_.render = nullptr;
}

bool Runner::Frame() {
    if (Over())
        return false;
    if (frameStats_)
        frameStats_->BeginFrame();
    ApplyDueScriptEvents();
    // A quit event ends the run here, before the window is polled or the engine steps.
    if (quit_)
        return false;
    if (window_ && !window_->PollEvents(engine_.scene())) {
        quit_ = true;
        return false;
    }
    if (autoPlayer_)
        autoPlayer_->BeforeFrame(realTime_);
    double frameSeconds = NextFrameSeconds();
    engine_.RunFrame(frameSeconds);
    realTime_ += frameSeconds;
    return true;
}

bool Runner::Over() const {
    // The tolerance absorbs rounding in the summed steps. At 10 frames a second, ten steps of 0.1
    // add up to 0.9999999999999999; without it, --seconds 1 would run an eleventh frame.
    return quit_ || (options_.seconds && realTime_ + 1e-9 >= *options_.seconds);
}

int Runner::Finish() {
    WriteFrameStats();
    return 0;
}

void Runner::WriteFrameStats() const {
    std::string error;
    if (frameStats_ && !frameStats_->Write(options_.frameStatsPath, error))
        std::cerr << "tumbletot: " << error << std::endl;
}

void Runner::PresentFrame() {
    int drawCalls = window_->Draw(engine_);
    if (frameStats_)
        frameStats_->EndSubmission(drawCalls);
    if (ScreenshotDue()) {
        // Set before saving, so a failed save is reported once and not tried again on the next
        // frame.
        screenshotTaken_ = true;
        std::string error;
        if (!window_->SaveFrame(options_.screenshotPath, error))
            std::cerr << "tumbletot: " << error << std::endl;
    }
    window_->Show();
    if (frameStats_)
        frameStats_->Presented();
}

// Without --screenshot-at the shot is of the last frame of a --seconds run, else the first.
bool Runner::ScreenshotDue() const {
    if (options_.screenshotPath.empty() || screenshotTaken_)
        return false;
    double at = options_.screenshotAt.value_or(options_.seconds.value_or(0));
    // realTime_ is the frame's start, so one nominal step is added to judge its end. At 60 frames
    // a second and a shot at 0.49, the frame starting at 0.467 ends at 0.483 and is passed over;
    // the next ends at 0.5 and is saved.
    return realTime_ + 1.0 / options_.frameRate >= at;
}

// Headless runs step a virtual clock so every run of the same input is the same run.
double Runner::NextFrameSeconds() {
    if (!window_)
        return 1.0 / options_.frameRate;
    auto now = std::chrono::steady_clock::now();
    // The first frame is measured from the constructor, or from SkipTimeAway if that came later.
    double seconds = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    return seconds;
}

void Runner::ApplyDueScriptEvents() {
    for (const InputScript::Event& event : script_->TakeDue(realTime_)) {
        Apply(event);
        // TakeDue has already moved past the whole batch, so events listed after a quit are
        // dropped.
        if (quit_)
            return;
    }
}

void Runner::Apply(const InputScript::Event& event) {
    Scene& scene = engine_.scene();
    // A script's finger presses the middle of the screen, where no control sits during a run.
    const Vector2 screenMiddle = engine::CanvasLayout::SizeOf(scene) * 0.5f;
    switch (event.kind) {
        case InputScript::Kind::Press:
            finger_.PressFinger(scene, screenMiddle, screenMiddle);
            break;
        case InputScript::Kind::Release:
            finger_.ReleaseFinger(screenMiddle);
            break;
        case InputScript::Kind::Click:
            Click(event.name);
            break;
        case InputScript::Kind::FocusLost:
            scene.SendAppFocus(false);
            break;
        case InputScript::Kind::FocusGained:
            scene.SendAppFocus(true);
            break;
        case InputScript::Kind::Pause:
            scene.SendAppPause(true);
            break;
        case InputScript::Kind::Resume:
            scene.SendAppPause(false);
            break;
        case InputScript::Kind::Dump:
            std::cout << StateDump::Line(scene, realTime_) << std::endl;
            break;
        case InputScript::Kind::TraceOn:
            engine::TraceSink::SetEnabled(true);
            break;
        case InputScript::Kind::TraceOff:
            engine::TraceSink::SetEnabled(false);
            break;
        case InputScript::Kind::Quit:
            quit_ = true;
            break;
        case InputScript::Kind::AdReward:
            ReportAd(sdk::AdOutcome::Reward, "ad reward");
            break;
        case InputScript::Kind::AdClose:
            ReportAd(sdk::AdOutcome::Close, "ad close");
            break;
        case InputScript::Kind::AdFailLoad:
            ReportAd(sdk::AdOutcome::FailLoad, "ad fail-load");
            break;
        case InputScript::Kind::AdFailShow:
            ReportAd(sdk::AdOutcome::FailShow, "ad fail-show");
            break;
    }
}

void Runner::ReportAd(sdk::AdOutcome outcome, const char* command) {
    sdk::AdStage* stage = sdk::AdStage::Active();
    // Covers both no active stage and a stage that turns the outcome down; the run goes on either
    // way.
    if (!stage || !stage->Report(outcome))
        std::cerr << command << ": no ad is showing" << std::endl;
}

// A player can only tap what a tap at the control's centre reaches.
void Runner::Click(const std::string& controlName) {
    ControlReach reach = ReachControl(engine_.scene(), controlName);
    if (reach.outcome == ControlReach::Outcome::Reached)
        reach.button->Click();
    else
        std::cerr << "click " << PrintableText(controlName) << ": " << Describe(reach.outcome)
                  << std::endl;
}
