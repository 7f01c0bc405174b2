/*
 * Turns the "tracks" of a clip state into curves. ReadTracks walks the objects and ReadTrack
 * handles one track: ReadKeys brings each written form down to timed values, ReadPart takes one
 * channel's number from each value, and the curve is added to the clip once for each listed path.
 * Tracks hold indices into the set's tables, so entries there are only appended. A fault is
 * thrown, and whatever was added before it stays in the clip and the set.
 */
#include "engine/animation/TrackReader.h"

#include "engine/core/Math.h"
#include "engine/data/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

inline namespace Engine {
namespace {

using Mix = ClipTrack::Mix;

/// What a track's name stands for: `count` channels in a row.
struct TrackKind {
    std::string_view name;
    Channel first;
    int count = 1;
    Mix mix = Mix::Replace;
};

// A count above 1 runs on in the order of the Channel enum: "color" covers Red, Green and Blue.
// Reordering the enum changes what these rows mean.
constexpr auto kTrackKinds = std::to_array<TrackKind>({
    {"position", Channel::X, 2},
    {"x", Channel::X},
    {"y", Channel::Y},
    {"offset", Channel::X, 2, Mix::Add},
    {"dx", Channel::X, 1, Mix::Add},
    {"dy", Channel::Y, 1, Mix::Add},
    {"scale", Channel::ScaleX, 2},
    {"scaleX", Channel::ScaleX},
    {"scaleY", Channel::ScaleY},
    {"zoom", Channel::ScaleX, 2, Mix::Multiply},
    {"rotation", Channel::Rotation},
    {"turn", Channel::Rotation, 1, Mix::Add},
    {"size", Channel::Width, 2},
    {"width", Channel::Width},
    {"height", Channel::Height},
    {"color", Channel::Red, 3},
    {"alpha", Channel::Alpha},
    {"opacity", Channel::Opacity},
    {"active", Channel::Active},
    {"sprite", Channel::Sprite},
});

/// A key as written, before its value is split into channels.
struct WrittenKey {
    double time = 0;
    JsonValue value;
    Ease ease = Ease::Linear;
};

template <class T>
std::size_t Intern(std::vector<T>& table, const T& entry)
{
    // A missing entry gives the table's size, which is the index that push_back then gives it.
    const auto index = static_cast<std::size_t>(std::ranges::find(table, entry) - table.begin());
    if (index == table.size()) {
        table.push_back(entry);
    }
    return index;
}

Ease ReadEase(const JsonValue& json)
{
    const auto ease = ParseEase(json.AsString());
    ExpectInClip(ease.has_value(), fmt::format("no ease {}", json.ToString()));
    return *ease;
}

/// {"every": 0.1, "values": [...]}: each value is shown for the same time.
std::vector<WrittenKey> ReadEvenKeys(const JsonObject& json)
{
    ExpectOnlyKeys(json, {"every", "from", "values", "sheet"});
    const double every = ReadClipTime(json.Get("every"));
    const double from = json.ContainsKey("from") ? ReadClipTime(json.Get("from")) : 0;
    const std::string sheet = json.GetString("sheet");
    const JsonArray values = json.GetArray("values");
    ExpectInClip(!values.IsEmpty(), "expected \"values\"");

    std::vector<WrittenKey> keys;
    // One key more than there are values: the last value is repeated so that it too lasts its full
    // time. Three values with an "every" of 0.1 give keys at 0, 0.1, 0.2 and 0.3.
    for (int index = 0; index <= values.Length(); ++index) {
        const JsonValue value = values[std::min(index, values.Length() - 1)];
        // A null must stay null to mean no sprite; "run" in the sheet "hero" becomes "hero/run".
        const bool inSheet = !sheet.empty() && !value.IsNull();
        keys.push_back({from + every * index,
                        inSheet ? JsonValue(sheet + "/" + value.AsText()) : value, Ease::Step});
    }
    return keys;
}

/// ["ease", [time, value, "ease"], ...], where the eases may be left out.
std::vector<WrittenKey> ReadTimedKeys(const JsonArray& json)
{
    Ease usual = Ease::Linear;
    std::vector<WrittenKey> keys;
    for (const auto& item : json) {
        if (item.IsString()) {
            // Holds for the keys that follow, until the next ease. A key's own third item
            // overrides it for that key alone.
            usual = ReadEase(item);
            continue;
        }
        const JsonArray key = item.AsArray();
        ExpectInClip(key.Length() == 2 || key.Length() == 3, "expected [time, value, \"ease\"]");
        const double time = ReadClipTime(key[0]);
        // Equal times pass. ReadTrack relies on the order when it takes the last key's time as the
        // track's end.
        ExpectInClip(keys.empty() || time >= keys.back().time, "the keys are out of order");
        keys.push_back({time, key[1], key.Length() == 3 ? ReadEase(key[2]) : usual});
    }
    ExpectInClip(!keys.empty(), "expected keys");
    return keys;
}

// Tells three written forms apart. A list that begins with a number, such as [3, 4], is one value
// and not a list of keys, so it becomes a single key at time 0.
std::vector<WrittenKey> ReadKeys(const JsonValue& json)
{
    if (json.IsObject()) {
        return ReadEvenKeys(json.AsObject());
    }
    if (json.IsArray() && !json.AsArray()[0].IsNumber()) {
        return ReadTimedKeys(json.AsArray());
    }
    return {{0, json}};
}

Color ReadColor(const std::string& text)
{
    constexpr std::size_t kLength = std::string_view("#rrggbb").size();
    const char* const end = text.data() + text.size();
    int rgb = 0;
    // The end test refuses text whose digits break off, such as "#12x456".
    ExpectInClip(text.size() == kLength && text[0] == '#' &&
                     std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
                 "expected \"#rrggbb\"");
    return Color::Hex(rgb);
}

/// The number that `value` holds for one of a track's channels.
float ReadPart(const JsonValue& value, const TrackKind& kind, int part, ClipSet& set)
{
    if (kind.first == Channel::Sprite) {
        ExpectInClip(value.IsString() || value.IsNull(), "expected a sprite's path or null");
        return static_cast<float>(Intern(set.sprites, value.AsString()));
    }
    if (kind.first == Channel::Red) {
        const Color color = ReadColor(value.AsString());
        return std::array{color.r, color.g, color.b}[static_cast<std::size_t>(part)];
    }
    // In a track of two channels, [3, 4] gives 3 to the first and 4 to the second, while a bare 2
    // goes to both. A list of another length stays whole and is refused below as not a number.
    const bool isPair = kind.count == 2 && value.AsArray().Length() == 2;
    const JsonValue number = isPair ? value.AsArray()[part] : value;
    if (number.IsBoolean()) {
        return number.AsBoolean() ? 1 : 0;
    }
    ExpectInClip(number.IsNumber(), fmt::format("{} is not a number", number.ToString()));
    return number.AsFloat();
}

void ReadTrack(const std::string& paths, const JsonMember& track, Clip& clip, ClipSet& set)
{
    const auto known = std::ranges::find(kTrackKinds, track.key, &TrackKind::name);
    const bool named = known == kTrackKinds.end();
    // A name outside the table is not a fault here: it becomes one Named channel that keeps the
    // name.
    const TrackKind kind = named ? TrackKind{track.key, Channel::Named} : *known;
    const auto keys = ReadKeys(track.value);
    clip.length = std::max(clip.length, Seconds(keys.back().time));

    for (int part = 0; part < kind.count; ++part) {
        Curve curve;
        for (const auto& key : keys) {
            curve.keys.push_back({key.time, ReadPart(key.value, kind, part, set), key.ease});
        }
        // "Arm, Leg?" adds two tracks with copies of the same curve, the second marked optional.
        for (const auto& written : Split(paths, ",")) {
            std::string path = Trim(written);
            const bool optional = path.ends_with('?');
            if (optional) {
                path.pop_back();
            }
            const ClipProperty property{path == "." ? "" : path,
                                        static_cast<Channel>(static_cast<int>(kind.first) + part),
                                        named ? track.key : ""};
            // Relative tracks go last, so that they build on an absolute one beside them.
            clip.tracks.insert(kind.mix == Mix::Replace ? clip.tracks.begin() : clip.tracks.end(),
                               {Intern(set.properties, property), kind.mix, curve, optional});
        }
    }
}

} // namespace

void ReadTracks(const JsonObject& tracks, Clip& clip, ClipSet& set)
{
    for (const JsonMember& object : tracks) {
        ExpectInClip(object.value.IsObject(), object.key + ": expected {\"track\": keys}");
        for (const JsonMember& track : object.value.AsObject()) {
            // A fault in the track "x" of "Arm" reads "Arm x: expected keys".
            Within(object.key + " " + track.key, [&] { ReadTrack(object.key, track, clip, set); });
        }
    }
}

double ReadClipTime(const JsonValue& json)
{
    ExpectInClip(json.IsNumber() && json.AsNumber() >= 0,
                 fmt::format("{} is not a time", json.ToString()));
    return json.AsNumber();
}

// Throws the type that Within catches to add the place. Callers build the text of `fault` even
// when `sound` is true.
void ExpectInClip(bool sound, const std::string& fault)
{
    if (!sound) {
        throw std::runtime_error(fault);
    }
}

void ExpectOnlyKeys(const JsonObject& json, std::initializer_list<std::string_view> known)
{
    for (const auto& member : json) {
        ExpectInClip(std::ranges::find(known, member.key) != known.end(),
                     fmt::format("unknown member \"{}\"", member.key));
    }
}

} // namespace Engine
