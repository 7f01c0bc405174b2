#pragma once

#include "engine/animation/ClipPose.h"
#include "engine/data/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Plays the states of a clip file (docs/animation.md) on its object and those beneath it.
///
/// Handlers and bindings given as member pointers carry over to a live copy of the object, and
/// lead to the copy's own components there. The copy starts in the default states.
class Animator : public Component {
public:
    static constexpr bool kCopyable = true;

    Animator() = default;
    /// Plays the clip file at a resource path, starting in `defaultState` if one is given.
    explicit Animator(std::string_view clipsPath, std::string defaultState = {});
    Animator(const Animator& original);

    /// Changes to other clips, or to none, and starts their default states.
    void SetClips(std::shared_ptr<const ClipSet> clips);
    const std::shared_ptr<const ClipSet>& Clips() const { return clips_; }

    /// Goes to a state on the first layer that has it, or on the one named as in "Base Layer.idle".
    /// The current state is not restarted. On each layer the last play of a frame wins. Does
    /// nothing for an unknown state or on a hidden object.
    void Play(std::string_view state);
    /// The same, but always from the share `progress` of the state's length: 0 restarts it.
    void Play(std::string_view state, double progress);

    bool HasState(std::string_view state) const;
    /// These three are right straight after Play, and empty or 0 for a layer that does not exist.
    std::string StateName(std::size_t layer = 0) const;
    /// At speed 1.
    Seconds StateLength(std::size_t layer = 0) const;
    /// From 0 to 1.
    float Progress(std::size_t layer = 0) const;

    /// Sets a flag or number that the clips' conditions read.
    void SetParameter(std::string_view name, double value);
    /// Sets a flag that the first transition to read it clears.
    void SetTrigger(std::string_view name);
    double Parameter(std::string_view name) const;
    /// How much a layer shows, from 0 to 1 (the default).
    void SetLayerWeight(std::size_t layer, double weight);

    /// Handles a clip event with a member function: `On("CutinEnd", receiver,
    /// &Receiver::CutinEnd)`. It takes nothing, or the argument as a number, flag or text. If it is
    /// a routine, it is started on its component. An event may have several handlers.
    template <class Target, class Class, class Method>
    Animator& On(std::string event, Target&& owner, Method Class::* method)
    {
        const Ref<Class> target(owner);
        return On(std::move(event), target, Calling(target, method));
    }
    /// Handles a clip event with a callback, which is given the argument.
    Animator& On(std::string event, Owner owner, std::function<void(const JsonValue&)> callback);

    /// Calls a member function of `owner` whenever `state` is entered, on any layer.
    template <class Target, class Class, class Method>
    Animator& OnEnter(std::string state, Target&& owner, Method Class::* method)
    {
        const Ref<Class> target(owner);
        entryHooks_.push_back({std::move(state), target, Calling(target, method)});
        return *this;
    }

    /// Lets the tracks called `name` drive a field of the component on each track's object:
    /// `Bind("start_value", &Enemy::start_value)`. Whole numbers and flags change in steps.
    template <class Class, class Value>
    Animator& Bind(std::string name, Value Class::* field)
    {
        return Bind(NamedValue::OfField(std::move(name), field));
    }
    /// Binds a value behind a getter and a setter: `Bind("fill", &Image::Fill, &Image::SetFill)`.
    template <class Class, class Getter, class Value>
    Animator& Bind(std::string name, Getter get, void (Class::*set)(Value))
    {
        return Bind(NamedValue::Of<Class, std::decay_t<Value>>(std::move(name), get, set));
    }
    /// Binds a fractional field that must jump from key to key, such as a frame number.
    template <class Class>
    Animator& BindStepped(std::string name, float Class::* field)
    {
        NamedValue value = NamedValue::OfField(std::move(name), field);
        value.stepped = true;
        return Bind(std::move(value));
    }

    /// How fast the clips run; 0 freezes them.
    double speed = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorRunner;

    struct Handler {
        std::string name;
        Owner owner;
        std::function<void(const JsonValue&)> call;
    };
    struct ParameterValue {
        std::string name;
        double value = 0;
        bool isTrigger = false;
    };
    struct Place {
        std::size_t state = 0;
        Seconds time{};
    };
    struct Playhead {
        Place place;
        /// What Play asked for, until the next step takes it up.
        std::optional<Place> request;
        std::size_t nextEvent = 0;
        bool entered = false;
        float weight = 1;

        const Place& Shown() const { return request ? *request : place; }
    };
    struct StateAddress {
        std::size_t layer = 0;
        std::size_t state = 0;
    };

    template <class Value>
    static Value ArgumentAs(const JsonValue& argument)
    {
        if constexpr (std::is_same_v<Value, bool>) {
            return argument.AsBoolean();
        } else if constexpr (std::is_floating_point_v<Value>) {
            return static_cast<Value>(argument.AsNumber());
        } else if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
            return static_cast<Value>(argument.AsInt());
        } else {
            return argument.AsText();
        }
    }

    template <class Value>
    using Passed = std::conditional_t<std::is_scalar_v<Value>, Value, std::string>;

    template <class Class, class Returned, class... Argument>
    static auto Calling(Ref<Class> target, Returned (Class::*method)(Argument...))
    {
        static_assert(sizeof...(Argument) <= 1, "a clip event has one argument at most");
        return [target, method]([[maybe_unused]] const JsonValue& argument) {
            if constexpr (std::is_same_v<Returned, Routine>) {
                target->Start(((*target).*method)(ArgumentAs<Passed<Argument>>(argument)...));
            } else {
                ((*target).*method)(ArgumentAs<Passed<Argument>>(argument)...);
            }
        };
    }

    Animator& Bind(NamedValue value);
    std::optional<StateAddress> FindState(std::string_view name) const;
    const Clip* ShownClip(std::size_t layer) const;
    void Request(std::string_view state, std::optional<double> progress);
    void Rewind();
    void Step(Seconds elapsed);
    bool Advance(std::size_t layer, Seconds& time);
    void Jump(std::size_t layer, Place place);
    bool Follow(std::size_t layer, const std::vector<ClipTransition>& transitions);
    bool Call(const std::vector<Handler>& handlers, const std::string& name,
              const JsonValue& argument);
    void Fire(const ClipEvent& event);
    void Show();

    std::shared_ptr<const ClipSet> clips_;
    std::string defaultState_;
    std::vector<Handler> handlers_;
    std::vector<Handler> entryHooks_;
    std::vector<ParameterValue> parameters_;
    std::vector<Playhead> playheads_;
    ClipPose pose_;
    /// Counts the fresh starts.
    int run_ = 0;
    /// Whether the objects do not yet show the latest states.
    bool stale_ = true;
};

} // namespace Engine
