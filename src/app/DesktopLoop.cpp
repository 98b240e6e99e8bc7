// The desktop drives the frames itself. With a window, the swap waits for the display's
// vertical sync, and where it does not (a virtual X server) the window waits out the interval;
// headless runs go as fast as they can on their virtual clock.
#include "app/Runner.h"

#include "device/SdlWindow.h"

int Runner::Run() {
    while (Frame())
        if (window_)
            window_->PaceFrame();
    return Finish();
}
