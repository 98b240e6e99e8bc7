#pragma once
// What the ads SDK has on the screen now, for the overlay that draws it. Main thread.
namespace AdScreen {

struct State {
    bool adShowing = false;  // a full-screen ad
    bool rewarded = false;
    float secondsLeft = 0;  // until the ad ends on its own
    bool bannerShown = false;
};

class Source {
public:
    virtual ~Source() = default;
    virtual State Current() const = 0;
    // The player closes the full-screen ad now showing.
    virtual void Close() = 0;

    // The run's source, or null when its ads SDK shows nothing. Set once at start-up.
    static Source* Installed() { return installed; }
    static void Install(Source* source) { installed = source; }

private:
    static inline Source* installed = nullptr;
};

}  // namespace AdScreen
