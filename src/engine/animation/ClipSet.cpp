/*
 * Reads clip files into immutable clip sets. The text is parsed, laid over the files it includes,
 * and then read layer by layer and state by state, with names of states turned into indexes. The
 * readers check their input as they go, and a failure ends the whole read: Parse returns it as a
 * Failure, while Load leaves its cache entry null. Load shares one set among callers with the same
 * scene and path, whereas Parse builds a new one each time.
 */
#include "engine/animation/ClipSet.h"

#include "engine/animation/TrackReader.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/data/Text.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <array>
#include <map>

inline namespace Engine {
namespace {

constexpr std::string_view kBaseLayerName = "Base Layer";
/// Includes and likenesses that go deeper than this must be circular.
constexpr int kMaxDepth = 16;

/// By scene too, because each scene's bundle may have its own file under one path.
struct ClipCache {
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const ClipSet>> bySceneAndPath;
};

struct Comparison {
    std::string_view sign;
    bool (*holds)(double, double);
};

constexpr Comparison kEqual{"==", [](double a, double b) { return a == b; }};
constexpr Comparison kUnequal{"!=", [](double a, double b) { return a != b; }};
// ReadCondition takes the first sign that the text contains, so the longer signs must precede "<"
// and ">". Otherwise "hp<=3" would be split at "<" and leave "=3" as the number.
constexpr std::array kComparisons{kEqual,
                                  kUnequal,
                                  Comparison{"<=", [](double a, double b) { return a <= b; }},
                                  Comparison{">=", [](double a, double b) { return a >= b; }},
                                  Comparison{"<", [](double a, double b) { return a < b; }},
                                  Comparison{">", [](double a, double b) { return a > b; }}};

/// `base` with `changes` laid over it, object by object. A null removes a member.
JsonObject Merged(JsonObject base, const JsonObject& changes)
{
    // Laying {"a": {"y": null, "z": 3}} over {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "z":
    // 3}}.
    for (const auto& [key, value] : changes) {
        const JsonValue old = base.Get(key);
        if (value.IsNull()) {
            base.Remove(key);
        } else if (value.IsObject() && old.IsObject()) {
            base.Set(key, Merged(old.AsObject(), value.AsObject()));
        } else {
            // Lists are replaced whole, so a state with its own "events" drops those of the state
            // it is like.
            base.Set(key, value);
        }
    }
    return base;
}

// Declared early because ReadResource and ReadFile call each other, once per level of includes.
JsonObject ReadFile(std::string_view text, int depth);

JsonObject ReadResource(const std::string& path, int depth)
{
    return Within(path, [&] {
        const auto text = Resources::FindText(path);
        ExpectInClip(text.has_value(), "no such clip file");
        return ReadFile(*text, depth);
    });
}

JsonObject ReadFile(std::string_view text, int depth)
{
    ExpectInClip(depth < kMaxDepth, "the includes are circular");
    const JsonValue file = *JsonValue::Parse(text);
    ExpectInClip(file.IsObject(), "expected an object");
    const JsonValue include = file.AsObject().Get("include");
    JsonObject included;
    // Later includes override earlier ones, and the file itself, laid on last, overrides them all.
    // With a null it can remove something it included.
    for (const auto& path : include.IsString() ? JsonArray{include} : include.AsArray()) {
        included = Merged(included, ReadResource(path.AsString(), depth + 1));
    }
    return Merged(included, file.AsObject());
}

JsonObject WithLikeness(const JsonObject& states, const std::string& name, int depth = 0)
{
    ExpectInClip(depth < kMaxDepth, "\"like\" is circular");
    const JsonObject state = states.GetObject(name);
    ExpectInClip(static_cast<bool>(state), fmt::format("no state \"{}\"", name));
    if (!state.ContainsKey("like")) {
        return state;
    }
    // The likeness is resolved from its far end: if a is like b and b is like c, then b is laid
    // over c, and a over both. The "like" key remains in the result.
    return Merged(WithLikeness(states, state.GetString("like"), depth + 1), state);
}

std::size_t IndexOfState(const JsonObject& states, const std::string& name)
{
    const auto found = std::ranges::find(states, name, &JsonMember::key);
    ExpectInClip(found != states.end(), fmt::format("no state \"{}\"", name));
    // The position among the file's states serves as the index into ClipLayer::states, which holds
    // because ReadLayer adds them in this same order.
    return static_cast<std::size_t>(found - states.begin());
}

ClipCondition ReadCondition(const std::string& text)
{
    // "hp <= 3" becomes parameter "hp" with the operand 3. Without a sign, "ready" means not 0 and
    // "!ready" means equal to 0.
    for (const auto& [sign, holds] : kComparisons) {
        if (Contains(text, sign)) {
            const auto [parameter, operandText] = SplitOnce(text, sign);
            const auto operand = ParseDouble(operandText);
            ExpectInClip(operand.has_value(), fmt::format("expected a number in \"{}\"", text));
            return {Trim(parameter), holds, *operand};
        }
    }
    if (text.starts_with('!')) {
        return {Trim(text.substr(1)), kEqual.holds, 0};
    }
    return {text, kUnequal.holds, 0};
}

std::vector<ClipTransition> ReadTransitions(const JsonValue& json, const JsonObject& states)
{
    // A plain name is a transition without conditions, which is always followed.
    if (json.IsString()) {
        return {{{}, IndexOfState(states, json.AsString())}};
    }
    ExpectInClip(json.IsNull() || json.IsObject(), "expected {\"condition\": \"state\"}");
    std::vector<ClipTransition> transitions;
    for (const auto& [conditions, to] : json.AsObject()) {
        ClipTransition transition{{}, IndexOfState(states, to.AsString())};
        // "else" also leaves the conditions empty. Animator::Follow takes the first transition
        // that holds, so the order in the file counts, and what comes after "else" is never
        // reached.
        if (conditions != "else") {
            for (const auto& condition : Split(conditions, "&&")) {
                transition.conditions.push_back(ReadCondition(Trim(condition)));
            }
        }
        transitions.push_back(std::move(transition));
    }
    return transitions;
}

/// Reads the events and settles the clip's length, on which the time "end" depends.
void ReadTimeline(const JsonObject& json, Clip& clip)
{
    ExpectInClip(json.Get("events").IsArray() || !json.ContainsKey("events"),
                 "\"events\" must be a list");
    const JsonArray events = json.GetArray("events");
    for (const auto& event : events) {
        // Without a "length", the clip lasts at least until its last event: times of 0.4 and 1.2
        // extend a shorter clip to 1.2 s.
        clip.length = std::max(clip.length, Seconds(event.AsArray()[0].AsNumber()));
    }
    if (json.ContainsKey("length")) {
        // A given length replaces the one found so far and may be shorter, so each event is
        // checked against it below.
        clip.length = Seconds(ReadClipTime(json.Get("length")));
    }
    for (const auto& event : events) {
        const JsonArray fields = event.AsArray();
        ExpectInClip(fields[1].IsString(), "expected [time, \"Name\", argument] for an event");
        const Seconds time = fields[0] == "end" ? clip.length : Seconds(ReadClipTime(fields[0]));
        ExpectInClip(time <= clip.length, fields[1].AsString() + " lies after the end");
        // Keeps the events sorted by time, which the animator's search and its event index rely
        // on. Events at the same time stay in the file's order.
        clip.events.insert(std::ranges::upper_bound(clip.events, time, {}, &ClipEvent::time),
                           {time, fields[1].AsString(), fields[2]});
    }
}

Clip ReadState(const std::string& name, const JsonObject& states, ClipSet& set)
{
    const JsonObject json = WithLikeness(states, name);
    // Checked after merging, so keys taken over through "like" are covered too.
    ExpectOnlyKeys(json, {"note", "like", "length", "loop", "next", "when", "events", "tracks"});
    Clip clip;
    clip.name = name;
    clip.loop = json.GetBoolean("loop");
    clip.next = ReadTransitions(json.Get("next"), states);
    clip.when = ReadTransitions(json.Get("when"), states);
    // Comes before the timeline, which starts from the length the clip has by then.
    ReadTracks(json.GetObject("tracks"), clip, set);
    ReadTimeline(json, clip);
    return clip;
}

ClipLayer ReadLayer(std::string_view name, const JsonObject& json, ClipSet& set)
{
    ExpectOnlyKeys(json, {"note", "default", "when", "states"});
    const JsonObject states = json.GetObject("states");
    ExpectInClip(!states.IsEmpty(), "a layer needs \"states\"");
    // These apply from every state of the layer and are read once, then appended to each state
    // below.
    const auto fromAnyState = ReadTransitions(json.Get("when"), states);

    ClipLayer layer;
    layer.name = name;
    if (json.ContainsKey("default")) {
        layer.defaultState = IndexOfState(states, json.GetString("default"));
    }
    for (const JsonMember& state : states) {
        Clip clip = Within(state.key, [&] { return ReadState(state.key, states, set); });
        // The state being read is not in the list yet, so the list's size is its index. Leaving
        // out the transition to itself keeps a state from being entered again and again while the
        // condition holds. Being added last, these yield to the state's own "when".
        std::ranges::copy_if(fromAnyState, std::back_inserter(clip.when),
                             [&](const auto& exit) { return exit.to != layer.states.size(); });
        layer.states.push_back(std::move(clip));
    }
    return layer;
}

std::shared_ptr<const ClipSet> ReadSet(JsonObject file)
{
    // The rest of the file is itself the base layer, and ReadLayer accepts only a layer's keys, so
    // the other two are taken out first. "include" is still there because merging keeps it.
    const JsonObject upperLayers = file.GetObject("layers");
    file.Remove("layers");
    file.Remove("include");

    auto set = std::make_shared<ClipSet>();
    // The base layer must come first: it gets index 0, and the later layers are mixed over it.
    set->layers.push_back(ReadLayer(kBaseLayerName, file, *set));
    for (const JsonMember& layer : upperLayers) {
        set->layers.push_back(
            Within(layer.key, [&] { return ReadLayer(layer.key, layer.value.AsObject(), *set); }));
    }
    return set;
}

} // namespace

std::shared_ptr<const ClipSet> ClipSet::Load(std::string_view path)
{
    // The path is lowered for the key only, so spellings that differ in case share an entry.
    // References into a std::map stay valid when others are added.
    auto& cached = Service<ClipCache>().bySceneAndPath[{Scenes::Current(), ToLower(path)}];
    // A failed load leaves null behind, so the next call tries again.
    if (!cached) {
        Guarded([&] {
            const JsonObject file = ReadResource(std::string(path), 0);
            // Assigned only once the whole set has been read, so a half-read set never reaches the
            // cache.
            cached = Within(path, [&] { return ReadSet(file); });
        });
    }
    return cached;
}

Result<std::shared_ptr<const ClipSet>> ClipSet::Parse(std::string_view text)
{
    try {
        // The text has no path of its own, but the files it includes are still read as resources.
        return ReadSet(ReadFile(text, 0));
    } catch (const std::runtime_error& error) {
        return Failure{error.what()};
    }
}

} // namespace Engine
