#pragma once
// The player's settings as game code sees them: string keys that hold an int or a string.
// Sets are seen by reads at once and reach the disk only on Save().
#include <string>
#include <string_view>

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    // The store the engine installed at startup; asserts when there is none.
    static IPreferenceStore& Current();

    // A key that holds the other kind reads as the default (and is warned about once).
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Writes every set and delete since the last Save together. A failure is logged and the
    // changes are kept, so the next Save tries again.
    virtual void Save() = 0;
};
