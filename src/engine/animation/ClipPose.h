#pragma once

#include "engine/animation/ClipSet.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline namespace Engine {

/// A component's value that clips drive by name.
struct NamedValue {
    template <class Class, class Value, class Getter, class Setter>
    static NamedValue Of(std::string name, Getter get, Setter set)
    {
        return {std::move(name), !std::is_floating_point_v<Value>,
                [](Object& object) -> Ref<Component> { return object.Get<Class>(); },
                [get](Component& component) {
                    return static_cast<float>(std::invoke(get, static_cast<Class&>(component)));
                },
                [set](Component& component, float value) {
                    const auto typed = static_cast<Value>(
                        std::is_floating_point_v<Value> ? double{value} : RoundToInt(value));
                    std::invoke(set, static_cast<Class&>(component), typed);
                }};
    }

    template <class Class, class Value>
    static NamedValue OfField(std::string name, Value Class::* field)
    {
        return Of<Class, Value>(std::move(name), field, [field](Class& component, Value value) {
            component.*field = value;
        });
    }

    std::string name;
    bool stepped = false;
    Ref<Component> (*find)(Object&) = nullptr;
    std::function<float(Component&)> get;
    std::function<void(Component&, float)> set;
};

/// Shows an animator's clips on its objects, and puts back what the clips no longer drive.
class ClipPose {
public:
    /// A layer's contribution.
    struct Sample {
        const Clip* clip = nullptr;
        Seconds time{};
        float weight = 1;
    };

    void Bind(NamedValue value) { namedValues_.push_back(std::move(value)); }
    /// Puts everything back to rest and prepares for other clips.
    void SetClips(std::shared_ptr<const ClipSet> clips);
    /// Shows the samples, lowest layer first, on `root` and the objects beneath it.
    void Show(Object& root, const std::vector<Sample>& samples);
    void Rest();

private:
    /// The state of one ClipProperty.
    struct Slot {
        bool IsResolved() const;

        Ref<Object> object;
        /// The drawable or the holder of a named value, for the channels that have one.
        Ref<Component> component;
        std::size_t namedValue = 0;
        SpritePtr spriteAtRest;
        SpritePtr spriteShown;
        float atRest = 0;
        /// What the property held after the last write; anything else was set by code.
        float shown = 0;
        float wanted = 0;
        bool needsComponent = false;
        bool isWanted = false;
        bool isDriven = false;
        /// A missing object is reported once, and not at all if it used to be there.
        bool mayReport = true;
    };

    bool Resolve(Object& root, const ClipTrack& track);
    void NoteRest(std::size_t index);
    void Mix(const ClipTrack& track, const Sample& sample);
    void Commit();
    float Read(std::size_t index) const;
    void Write(std::size_t index);
    void WriteNamed(std::size_t index);
    SpritePtr SpriteAt(float index) const;

    std::shared_ptr<const ClipSet> clips_;
    std::vector<NamedValue> namedValues_;
    std::vector<Slot> slots_;
};

} // namespace Engine
