#pragma once
// What a gallery cell's button raises: the cell's skin id, to every listener the screen bound.
#include <functional>
#include <utility>
#include <vector>

class SkinButtonEvent {
public:
    void AddListener(std::function<void(int skinId)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void Invoke(int skinId) const {
        for (const auto& listener : listeners_) listener(skinId);
    }

private:
    std::vector<std::function<void(int skinId)>> listeners_;
};
