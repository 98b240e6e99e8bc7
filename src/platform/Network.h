#pragma once
// Whether the device can reach the internet (ads, remote config). Callable from any thread.
namespace Network {

bool IsReachable();

}  // namespace Network
