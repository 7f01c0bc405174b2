/*
 * Turns changes of a few flags into hook calls. CreateIfShown comes first, because nothing counts
 * as live before created_ is set; SyncLive then compares the wanted state with live_ and calls a
 * hook only when they differ. Hooks run through Call, which logs an exception instead of passing
 * it to whoever changed the state.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"

inline namespace Engine {

// object_ and the lifecycle flags start from their defaults, so a copy gets its own OnCreate.
Component::Component(const Component& original)
    : Tracked(original), clone_(original.clone_), enabled_(original.enabled_)
{
}

void Component::SetActive(bool active) const
{
    object_->SetActive(active);
}

void Component::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    SyncLive();
}

TimerHandle Component::After(Seconds delay, std::function<void()> action)
{
    return Service<Timers>().Add(this, delay, std::nullopt, std::move(action));
}

TimerHandle Component::Every(Seconds firstDelay, Seconds interval, std::function<void()> action)
{
    return Service<Timers>().Add(this, firstDelay, interval, std::move(action));
}

void Component::Remove()
{
    if (ending_ || !IsAlive()) {
        return;
    }
    CallDestroyHook();
    Expire();
    object_->Discard(*this);
}

void Component::OnMessage(const std::string&, const std::string&) {}

void Component::Call(Hook hook) noexcept
{
    try {
        (this->*hook)();
    } catch (...) {
        Log::Exception(std::current_exception(),
                       fmt::format("{} on {}", TypeName(typeid(*this)), object_->Path()));
    }
}

bool Component::MayStartRoutines() const
{
    return object_ && object_->IsShown() && !ending_;
}

void Component::CreateIfShown()
{
    if (!created_ && !ending_ && object_->IsShown()) {
        // Set before the call, so an OnCreate that hides and shows its object does not run twice.
        created_ = true;
        Call(&Component::OnCreate);
    }
}

void Component::SyncLive()
{
    const bool live = created_ && enabled_ && !ending_ && object_->IsShown();
    // live_ changes before the hook runs, so an OnEnable that calls SetEnabled(false) gets its
    // OnDisable nested inside it.
    if (std::exchange(live_, live) == live) {
        return;
    }
    if (live && !started_ && !std::exchange(startQueued_, true)) {
        Service<Stage>().QueueStart(*this);
    }
    Call(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::CallDestroyHook()
{
    // With ending_ set SyncLive can only switch off, so OnDisable comes before OnDestroy.
    if (std::exchange(ending_, true)) {
        return;
    }
    StopAllRoutines();
    SyncLive();
    if (created_) {
        Call(&Component::OnDestroy);
    }
}

} // namespace Engine
