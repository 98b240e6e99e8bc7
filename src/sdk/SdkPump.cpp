/*
 * Drives every SDK worker's clock from the frame's unscaled time.
 */
#include "sdk/SdkPump.h"

#include "engine/time/TimeState.h"
#include "sdk/SdkWorker.h"

namespace sdk {

void SdkPump::OnFrame() {
    SdkWorker::AdvanceAll(engine::TimeState::Current().unscaledTime);
}

}  // namespace sdk
