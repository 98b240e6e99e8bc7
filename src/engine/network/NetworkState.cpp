#include "engine/network/NetworkState.h"

#include <atomic>

#include "platform/Network.h"

namespace engine {
namespace {
// Ad and config services may ask from their own threads.
std::atomic<bool> reachable{true};
}  // namespace

void NetworkState::SetReachable(bool value) {
    reachable.store(value);
}

}  // namespace engine

namespace Network {
bool IsReachable() {
    return engine::reachable.load();
}
}  // namespace Network
