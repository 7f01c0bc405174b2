#pragma once

#include "engine/core/Seconds.h"
#include "engine/data/Json.h"
#include "engine/tween/Curve.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// One number of an object that clips can drive.
enum class Channel {
    X,
    Y,
    ScaleX,
    ScaleY,
    Rotation,
    Width,
    Height,
    Red,
    Green,
    Blue,
    Alpha,
    Opacity,
    Active,
    /// An index into ClipSet::sprites.
    Sprite,
    /// A component's value, bound by name with Animator::Bind.
    Named,
};

/// A channel of one object, as the clip file names it.
struct ClipProperty {
    /// From the animator's object; empty for that object itself.
    std::string path;
    Channel channel = Channel::X;
    /// Only for Channel::Named.
    std::string name;

    bool operator==(const ClipProperty&) const = default;
};

struct ClipTrack {
    /// How the curve meets the value at rest, or that of the layers below.
    enum class Mix { Replace, Add, Multiply };

    /// An index into ClipSet::properties.
    std::size_t property = 0;
    Mix mix = Mix::Replace;
    Curve curve;
    /// Whether the object may be missing.
    bool optional = false;
};

struct ClipEvent {
    Seconds time{};
    std::string name;
    JsonValue argument;
};

struct ClipCondition {
    std::string parameter;
    bool (*holds)(double value, double operand) = nullptr;
    double operand = 0;
};

struct ClipTransition {
    /// All must hold.
    std::vector<ClipCondition> conditions;
    /// An index into the layer's states.
    std::size_t to = 0;
};

/// One state of an animator: what it shows, what it fires and where it leads.
struct Clip {
    std::string name;
    Seconds length{};
    bool loop = false;
    std::vector<ClipTrack> tracks;
    /// In time order.
    std::vector<ClipEvent> events;
    /// Tried in order when the clip reaches its end.
    std::vector<ClipTransition> next;
    /// Tried in order on every frame.
    std::vector<ClipTransition> when;
};

struct ClipLayer {
    std::string name;
    /// Never empty.
    std::vector<Clip> states;
    std::size_t defaultState = 0;
};

/// The content of one clip file (docs/animation.md), shared by all animators that play it.
struct ClipSet {
    /// The clip file at a resource path, read once. A missing or faulty one is logged and gives
    /// null.
    static std::shared_ptr<const ClipSet> Load(std::string_view path);
    /// The clips in a text, or what is wrong and in which state.
    static Result<std::shared_ptr<const ClipSet>> Parse(std::string_view text);

    std::vector<ClipLayer> layers;
    std::vector<ClipProperty> properties;
    /// Resource paths; an empty one stands for no sprite.
    std::vector<std::string> sprites;
};

} // namespace Engine
