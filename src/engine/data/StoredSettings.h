#pragma once

#include "engine/data/Json.h"

inline namespace Engine {

/// The key-value settings that last between runs, reached by `Service<StoredSettings>()`.
///
/// Each change is written at once. Until `Open` is called, the settings live in memory only.
class StoredSettings {
public:
    /// Takes the settings from the file and keeps them there from now on. A file that is not a JSON
    /// object is set aside under a name ending in ".damaged", with an error line.
    void Open(std::string path);

    bool Has(std::string_view key) const { return values_.ContainsKey(key); }
    /// `fallback` when the key is missing or holds another kind of value.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// `fallback` when the key is missing or holds another kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void Remove(std::string_view key);
    void Clear();
    /// Writes the file now, which makes up for an earlier write that failed. A failure is logged.
    void Save() const;

private:
    void Set(std::string_view key, const JsonValue& value);
    void SetAsideDamagedFile();

    std::string path_;
    JsonObject values_;
};

} // namespace Engine
