#pragma once
// The reachability the engine reports; reachable unless a run says otherwise (`--offline`).
namespace engine {

class NetworkState {
public:
    static void SetReachable(bool reachable);
};

}  // namespace engine
