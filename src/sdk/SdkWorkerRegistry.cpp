#include "sdk/SdkWorkerRegistry.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "sdk/SdkWorker.h"

namespace sdk {
namespace {
std::mutex registryMutex;
std::vector<SdkWorker*> registry;
}  // namespace

void SdkWorkerRegistry::Add(SdkWorker& worker) {
    std::lock_guard lock(registryMutex);
    registry.push_back(&worker);
}

void SdkWorkerRegistry::Remove(SdkWorker& worker) {
    std::lock_guard lock(registryMutex);
    registry.erase(std::remove(registry.begin(), registry.end(), &worker), registry.end());
}

// Both builds of the worker share this: the clock moves in the order the workers were made.
void SdkWorker::AdvanceAll(double now) {
    std::vector<SdkWorker*> workers;
    {
        std::lock_guard lock(registryMutex);
        workers = registry;
    }
    for (SdkWorker* worker : workers) worker->AdvanceTo(now);
}

}  // namespace sdk
