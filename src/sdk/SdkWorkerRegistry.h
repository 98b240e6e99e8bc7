#pragma once
// Every stand-in SDK worker alive, in the order they were made, for SdkWorker::AdvanceAll.
namespace sdk {

class SdkWorker;

class SdkWorkerRegistry {
public:
    static void Add(SdkWorker& worker);
    static void Remove(SdkWorker& worker);
};

}  // namespace sdk
