/*
 * Keeps settings in a JSON object in memory and mirrors it to a file. `Open` loads the file, the
 * getters read only memory, and a change ends in `Save`, which rewrites the whole file. An empty
 * `path_` switches writing off, both before `Open` and after a damaged file could not be set
 * aside.
 */
#include "engine/data/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"

inline namespace Engine {

void StoredSettings::Open(std::string path)
{
    path_ = std::move(path);
    if (const auto removed = Files::RemoveUnfinished(path_); !removed) {
        Log::Error("{}", removed.Error());
    }
    const auto text = Files::Read(path_);
    values_ = text ? JsonObject::Parse(*text) : JsonObject();
    // A missing file, as on a first run, does not count as damaged.
    if (!values_ && Files::Exists(path_)) {
        SetAsideDamagedFile();
    }
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const
{
    const JsonValue value = values_.Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

int StoredSettings::GetInt(std::string_view key, int fallback) const
{
    const JsonValue value = values_.Get(key);
    return value.IsNumber() ? value.AsInt() : fallback;
}

void StoredSettings::Remove(std::string_view key)
{
    if (Has(key)) {
        values_.Remove(key);
        Save();
    }
}

void StoredSettings::Clear()
{
    values_.Clear();
    Save();
}

void StoredSettings::Save() const
{
    if (path_.empty()) {
        return;
    }
    // A page may store bytes that are not UTF-8, and they would make the whole file unreadable.
    const std::string text = ToUtf8(ToUtf16(values_.ToString()));
    if (const auto written = Files::Write(path_, text + "\n"); !written) {
        Log::Error("{}", written.Error());
    }
}

void StoredSettings::Set(std::string_view key, const JsonValue& value)
{
    // Setting a value that is already there costs no file write.
    if (values_.Get(key) != value) {
        values_.Set(key, value);
        Save();
    }
}

void StoredSettings::SetAsideDamagedFile()
{
    if (const auto aside = Files::SetAside(path_)) {
        Log::Error("{} is unreadable and was set aside as {}", path_, *aside);
    } else {
        Log::Error("{} is unreadable; settings will not be kept in this run", path_);
        // Without a path `Save` does nothing, so the unreadable file is not overwritten. The log
        // line needs the path and so comes first.
        path_.clear();
    }
}

} // namespace Engine
