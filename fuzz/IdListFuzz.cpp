// Any text as a stored skin-id list: reading it never crashes, and an id appended to it is the
// last id read back.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/log/LogSink.h"
#include "engine/prefs/PreferenceStoreSlot.h"
#include "persistence/PersistentPlayerSettings.h"
#include "platform/IPreferenceStore.h"

namespace {

// The store in memory: what the game would read from a settings file altered from outside.
class MemoryStore : public IPreferenceStore {
public:
    int GetInt(std::string_view key, int defaultValue) const override {
        // The map's std::less<> lets it search by string_view without building a string. A key
        // that holds the other type counts as absent and gives the default.
        auto it = values_.find(key);
        return it != values_.end() && std::holds_alternative<int>(it->second)
                   ? std::get<int>(it->second)
                   : defaultValue;
    }
    void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        auto it = values_.find(key);
        return it != values_.end() && std::holds_alternative<std::string>(it->second)
                   ? std::get<std::string>(it->second)
                   : std::string(defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override { return values_.contains(key); }
    void DeleteKey(std::string_view key) override {
        if (auto it = values_.find(key); it != values_.end())
            values_.erase(it);
    }
    void Save() override {}

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace

// One input is one stored list. The store lives on this stack frame, so it is installed before the
// settings are used and taken out of the slot before returning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogSink::Install([](engine::LogLevel, std::string_view) {});
    MemoryStore store;
    engine::PreferenceStoreSlot::Install(&store);
    store.SetInt("Version", 2);
    // The length is passed along, so zero bytes inside the input stay part of the text.
    store.SetString("AcquiredSkins", std::string(reinterpret_cast<const char*>(data), size));
    PersistentPlayerSettings settings;
    std::vector<int> before = settings.GetAcquiredSkins();
    settings.AddAcquiredSkin(7);
    std::vector<int> after = settings.GetAcquiredSkins();
    // Whatever was read before, the list must grow by exactly one, even if it already held the id:
    // {3, 7} has to become {3, 7, 7}. An abort is what the fuzzer records as a failure.
    if (after.empty() || after.back() != 7 || after.size() != before.size() + 1)
        std::abort();
    engine::PreferenceStoreSlot::Install(nullptr);
    return 0;
}
