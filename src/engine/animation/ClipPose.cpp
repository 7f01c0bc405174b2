/*
 * Turns the samples of an animator's layers into values on objects and components, with one slot
 * per property of the clip set, at the same index. Show finds each track's target, mixes the
 * layers into the slot's `wanted` value and lets Commit write what changed. Rest wants nothing, so
 * Commit returns driven properties to their value at rest. A slot remembers what it last wrote,
 * and a different value found later counts as set by other code and becomes the new rest value.
 */
#include "engine/animation/ClipPose.h"

#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "engine/render/Groups.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Fading.h"

#include <algorithm>
#include <array>

inline namespace Engine {
namespace {

/// The value of a sprite channel that shows none of the clip file's sprites.
constexpr float kSpriteAtRest = -1;

bool NeedsDrawable(Channel channel)
{
    return channel == Channel::Red || channel == Channel::Green || channel == Channel::Blue ||
           channel == Channel::Sprite;
}

/// An object's place, in a form whose numbers can be reached by channel.
struct PlaceNumbers {
    explicit PlaceNumbers(const Object& object)
        : position(object.AnchoredPosition()),
          scale(object.Scale()),
          size(object.GetAnchoring().size),
          rotation(object.Rotation())
    {
    }

    float& operator[](Channel channel)
    {
        // The order must match the numbering of Channel, whose value serves as the index; `at`
        // throws for channels beyond these seven.
        const std::array numbers{&position.x, &position.y, &scale.x, &scale.y,
                                 &rotation,   &size.x,     &size.y};
        return *numbers.at(static_cast<std::size_t>(channel));
    }

    void ApplyTo(Object& object) const
    {
        object.SetAnchoredPosition(position);
        object.SetScale(scale);
        object.SetRotation(rotation);
        // The anchoring is set only when the size differs, so moving or turning an object leaves
        // it alone.
        if (Anchoring anchoring = object.GetAnchoring(); anchoring.size != size) {
            anchoring.size = size;
            object.SetAnchoring(anchoring);
        }
    }

    Vec2 position;
    Vec2 scale;
    Vec2 size;
    float rotation;
};

/// The field behind a colour or alpha channel; null for the other channels.
float* ColorField(Channel channel, Object& object, Component* drawable)
{
    // The casts rely on Resolve having stored a Drawable for the three colours. For the alpha
    // channels `drawable` is null and goes unused.
    switch (channel) {
    case Channel::Red:
        return &static_cast<Drawable*>(drawable)->color.r;
    case Channel::Green:
        return &static_cast<Drawable*>(drawable)->color.g;
    case Channel::Blue:
        return &static_cast<Drawable*>(drawable)->color.b;
    case Channel::Alpha:
        return &AlphaOf(object);
    case Channel::Opacity:
        // Read passes through here as well, so merely noting the value at rest gives the object a
        // group if it had none.
        return &object.GetOrAdd<AlphaGroup>().alpha;
    default:
        return nullptr;
    }
}

} // namespace

bool ClipPose::Slot::IsResolved() const
{
    // Read and Write dereference these refs without a test of their own, so a slot must pass this
    // first.
    return object && (!needsComponent || component);
}

void ClipPose::SetClips(std::shared_ptr<const ClipSet> clips)
{
    // Must come before the change, since Commit looks up the old properties by slot index.
    Rest();
    clips_ = std::move(clips);
    slots_.assign(clips_ ? clips_->properties.size() : 0, {});
}

void ClipPose::Show(Object& root, const std::vector<Sample>& samples)
{
    for (Slot& slot : slots_) {
        slot.isWanted = false;
    }
    for (const Sample& sample : samples) {
        for (const ClipTrack& track : sample.clip->tracks) {
            // A layer of weight 0 does not claim its properties; if no other layer does, they go
            // back to rest.
            if (sample.weight > 0 && Resolve(root, track)) {
                Mix(track, sample);
            }
        }
    }
    // The samples point into the clip set, which hooks run by Commit may replace, so they are not
    // used after this.
    Commit();
}

void ClipPose::Rest()
{
    for (Slot& slot : slots_) {
        slot.isWanted = false;
    }
    Commit();
}

bool ClipPose::Resolve(Object& root, const ClipTrack& track)
{
    Slot& slot = slots_[track.property];
    if (slot.IsResolved()) {
        return true;
    }
    const auto& [path, channel, name] = clips_->properties[track.property];
    // Of several values bound under one name, the first is used.
    const auto named = std::ranges::find(namedValues_, name, &NamedValue::name);
    const bool isUnbound = channel == Channel::Named && named == namedValues_.end();

    // The target may be another object than before, so its present value must be noted as the
    // value at rest.
    slot.isDriven = false;
    slot.object = path.empty() ? Ref(root) : root.FindChild(path);
    slot.needsComponent = channel == Channel::Named || NeedsDrawable(channel);
    slot.component = nullptr;
    if (slot.object && NeedsDrawable(channel)) {
        slot.component = slot.object->Get<Drawable>();
    } else if (slot.object && channel == Channel::Named && !isUnbound) {
        slot.namedValue = static_cast<std::size_t>(named - namedValues_.begin());
        slot.component = named->find(*slot.object);
    }

    // The first attempt uses up the report whether it succeeds or not. Later attempts are silent,
    // but an unresolved slot is still looked up each time a track wants it, so an object added
    // later is found.
    if (std::exchange(slot.mayReport, false) && !slot.IsResolved()) {
        if (isUnbound) {
            Log::Error("The track \"{}\" on {} is not bound", name, root.Path());
        } else if (slot.object) {
            Log::Error("{} lacks a component that its clips drive", slot.object->Path());
        } else if (!track.optional) {
            Log::Error("{} has no \"{}\" for its clips to drive", root.Path(), path);
        }
    }
    return slot.IsResolved();
}

/// Takes what the property holds as its value at rest, unless that is the clips' own doing.
void ClipPose::NoteRest(std::size_t index)
{
    Slot& slot = slots_[index];
    if (clips_->properties[index].channel == Channel::Sprite) {
        const SpritePtr sprite = slot.component.As<Drawable>()->GetSprite();
        // Sprites are compared themselves, since `shown` holds only an index into the clip file's
        // list, and a sprite from other code has none.
        if (!slot.isDriven || sprite != slot.spriteShown) {
            slot.spriteAtRest = slot.spriteShown = sprite;
            slot.atRest = slot.shown = kSpriteAtRest;
        }
    } else if (const float value = Read(index); !slot.isDriven || value != slot.shown) {
        // If the clips wrote 0.5 and the property now holds 0.8, other code set it: 0.8 becomes
        // the value to return to.
        slot.atRest = slot.shown = value;
    }
}

void ClipPose::Mix(const ClipTrack& track, const Sample& sample)
{
    Slot& slot = slots_[track.property];
    // The first layer to claim the property in this pass starts from the value at rest; later ones
    // build on the result so far.
    if (!std::exchange(slot.isWanted, true)) {
        NoteRest(track.property);
        slot.wanted = slot.atRest;
    }

    const Channel channel = clips_->properties[track.property].channel;
    if (channel == Channel::Active || channel == Channel::Sprite ||
        (channel == Channel::Named && namedValues_[slot.namedValue].stepped)) {
        // Values that jump cannot be blended, so weight and mix are ignored and the highest layer
        // above weight 0 wins.
        slot.wanted = track.curve.HeldAt(sample.time.count());
        return;
    }
    float value = track.curve.At(sample.time.count());
    if (track.mix == ClipTrack::Mix::Add) {
        value += slot.wanted;
    } else if (track.mix == ClipTrack::Mix::Multiply) {
        value *= slot.wanted;
    }
    // If the layers below gave 20, an adding layer with 4 at weight 0.5 aims at 24 and gets
    // halfway there, to 22.
    slot.wanted = sample.weight < 1 ? Lerp(slot.wanted, value, sample.weight) : value;
}

/// Showing or hiding an object runs hooks, which may come back here: so nothing is kept from one
/// slot to the next, and a slot's books are done before it is written.
void ClipPose::Commit()
{
    // Holding the set keeps it from being freed, so a new set cannot have the same address and
    // pass the comparison below.
    const auto clips = clips_;
    for (std::size_t index = 0; clips == clips_ && index < slots_.size(); ++index) {
        Slot& slot = slots_[index];
        if ((!slot.isWanted && !slot.isDriven) || !slot.IsResolved()) {
            continue;
        }
        // A slot just released. If other code has changed the property meanwhile, that value
        // becomes both `wanted` and `shown`, and nothing is written over it.
        if (!slot.isWanted) {
            NoteRest(index);
            slot.wanted = slot.atRest;
        }
        slot.isDriven = slot.isWanted;

        // A clip that hides its own object must not bring it back by coming to rest.
        const ClipProperty& property = clips->properties[index];
        const bool staysHidden =
            !slot.isWanted && property.channel == Channel::Active && property.path.empty();
        // Records the new value before writing, and skips the write if the property already shows
        // it.
        if (!staysHidden && std::exchange(slot.shown, slot.wanted) != slot.wanted) {
            Write(index);
        }
    }
}

float ClipPose::Read(std::size_t index) const
{
    const Slot& slot = slots_[index];
    const Channel channel = clips_->properties[index].channel;
    if (channel == Channel::Named) {
        return namedValues_[slot.namedValue].get(*slot.component);
    }
    // Sprites never come this way, because NoteRest reads them itself.
    if (channel == Channel::Active) {
        return slot.object->IsActive() ? 1 : 0;
    }
    const float* field = ColorField(channel, *slot.object, slot.component.Get());
    return field ? *field : PlaceNumbers(*slot.object)[channel];
}

void ClipPose::Write(std::size_t index)
{
    // Colours and alphas are limited to 0 to 1, and `shown` takes the limited number. A wanted 1.2
    // is recorded as 1, or NoteRest would take the 1 it reads for a change by other code.
    Slot& slot = slots_[index];
    Object& object = *slot.object;
    const Channel channel = clips_->properties[index].channel;
    if (channel == Channel::Named) {
        WriteNamed(index);
    } else if (channel == Channel::Active) {
        object.SetActive(slot.wanted != 0);
    } else if (channel == Channel::Sprite) {
        // The sprite is remembered so that NoteRest can tell it from one set by other code.
        slot.spriteShown = slot.wanted == kSpriteAtRest ? slot.spriteAtRest : SpriteAt(slot.wanted);
        slot.component.As<Drawable>()->SetSprite(slot.spriteShown);
    } else if (float* field = ColorField(channel, object, slot.component.Get())) {
        *field = slot.shown = Clamp01(slot.wanted);
    } else {
        // Read afresh from the object, so that only this channel changes and the others keep what
        // they hold now.
        PlaceNumbers place(object);
        place[channel] = slot.wanted;
        place.ApplyTo(object);
    }
}

void ClipPose::WriteNamed(std::size_t index)
{
    const auto clips = clips_;
    const Slot& slot = slots_[index];
    namedValues_[slot.namedValue].set(*slot.component, slot.wanted);
    // A setter may limit the value; that must not look like a change by other code.
    if (clips == clips_ && slots_[index].IsResolved()) {
        slots_[index].shown = Read(index);
    }
}

SpritePtr ClipPose::SpriteAt(float index) const
{
    // An empty path in the list stands for showing no sprite.
    const std::string& path = clips_->sprites[static_cast<std::size_t>(ToInt(index))];
    return path.empty() ? nullptr : Resources::GetSprite(path);
}

} // namespace Engine
