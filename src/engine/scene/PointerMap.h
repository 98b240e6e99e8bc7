#pragma once
// A map from pointers to small values that is looked up far more often than it changes (once
// for every component or collider a level makes): open addressing in one array, so a lookup is
// a multiply, a shift and a probe or two, with no division and no node to chase.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class Key, class Value>
class PointerMap {
public:
    // The value kept for `key`, or `none` when there is none.
    Value Find(const Key* key, Value none = {}) const {
        if (slots_.empty())
            return none;
        for (std::size_t i = Home(key);; i = Next(i)) {
            if (slots_[i].key == key)
                return slots_[i].value;
            if (!slots_[i].key)
                return none;
        }
    }

    // The value kept for `key`, value-initialised when it is new.
    Value& operator[](const Key* key) {
        if ((count_ + 1) * 4 > slots_.size() * 3)
            Grow();
        std::size_t i = Home(key);
        while (slots_[i].key && slots_[i].key != key) i = Next(i);
        if (!slots_[i].key) {
            slots_[i].key = key;
            ++count_;
        }
        return slots_[i].value;
    }

    void Erase(const Key* key) {
        if (slots_.empty())
            return;
        std::size_t gap = Home(key);
        while (slots_[gap].key != key) {
            if (!slots_[gap].key)
                return;
            gap = Next(gap);
        }
        // Later entries of the same run move back into the gap, so no lookup stops short.
        for (std::size_t i = Next(gap); slots_[i].key; i = Next(i))
            if (Distance(Home(slots_[i].key), i) >= Distance(gap, i)) {
                slots_[gap] = slots_[i];
                gap = i;
            }
        slots_[gap] = Slot{};
        --count_;
    }

    std::size_t size() const { return count_; }

private:
    struct Slot {
        const Key* key = nullptr;
        Value value{};
    };

    std::size_t Home(const Key* key) const {
        auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }
    std::size_t Distance(std::size_t from, std::size_t to) const {
        return (to - from) & (slots_.size() - 1);
    }

    void Grow() {
        std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
        std::swap(old, slots_);
        shift_ = 64 - std::countr_zero(slots_.size());
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.key)
                (*this)[slot.key] = slot.value;
    }

    std::vector<Slot> slots_;  // a power of two of them, at most three quarters used
    std::size_t count_ = 0;
    int shift_ = 64;
};

}  // namespace engine
