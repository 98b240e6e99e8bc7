#pragma once
// Moves the stand-in SDKs' clock to the game's real time once a frame, before the main-thread
// queue runs, so that what they report in a frame is seen in that frame.
#include "platform/Component.h"

namespace sdk {

class SdkPump final : public Component {
protected:
    void OnFrame() override;
};

}  // namespace sdk
