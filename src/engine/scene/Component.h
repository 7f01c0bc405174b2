#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Timers.h"

#include <string>

inline namespace Engine {

class Object;

/// A piece of behaviour on an object. Add one with `object.Add<T>()` and override the hooks that it
/// needs. An exception ends only the hook that raised it, and is logged.
class Component : public Tracked {
public:
    /// A class says true to let Object::Copy use its copy constructor. Refs that lead into the
    /// copied tree then lead into the copy; raw pointers and captured `this` do not.
    static constexpr bool kCopyable = false;

    Component() = default;
    Component(const Component& original);
    Component& operator=(const Component&) = delete;

    /// Not yet valid in a constructor; use OnCreate.
    Object& GetObject() const { return *object_; }
    /// Shows or hides the component's object.
    void SetActive(bool active) const;

    /// A disabled component gets no start or update hooks. Its routines go on.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on a shown object: between OnEnable and OnDisable.
    bool IsLive() const { return live_; }

    /// Runs a routine to its first wait. It ends when this component is destroyed or its object
    /// is hidden; on a hidden object it never begins.
    template <class T>
    RoutineHandle Start(Task<T> routine)
    {
        return MayStartRoutines() ? routines_.Start(std::move(routine), typeid(*this))
                                  : RoutineHandle();
    }
    void StopAllRoutines() { routines_.StopAll(); }

    /// Calls `action` once after a delay, also if the object is hidden by then.
    TimerHandle After(Seconds delay, std::function<void()> action);
    /// Calls `action` after `firstDelay`, and from then on at every interval.
    TimerHandle Every(Seconds firstDelay, Seconds interval, std::function<void()> action);

    /// Takes this component off its object and destroys it, now.
    void Remove();

protected:
    /// When added to a shown object, or else when the object is first shown. In a scene or a
    /// template the whole tree is built and wired by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// At the beginning of the frame after the first OnEnable, so a creator can fill fields first.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. Handles to whatever is being destroyed along with it still work.
    virtual void OnDestroy() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}
    /// A named message sent to this component's object.
    virtual void OnMessage(const std::string& name, const std::string& text);

private:
    friend class KindIndex;
    friend class Object;
    friend class ObjectCopier;
    friend class Stage;

    // The frame hooks are private so that no override can call these defaults, which take the
    // component off the list of that hook.

    /// Every Time::kFixedStep of game time.
    virtual void OnFixedUpdate() { wantsFixedUpdate_ = false; }
    /// Every frame, in the order in which the components were added.
    virtual void OnUpdate() { wantsUpdate_ = false; }
    /// Every frame, after routines, tweens and animators.
    virtual void OnLateUpdate() { wantsLateUpdate_ = false; }

    using Hook = void (Component::*)();
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    void Call(Hook hook) noexcept;
    bool MayStartRoutines() const;
    void CreateIfShown();
    void SyncLive();
    void CallDestroyHook();

    Object* object_ = nullptr;
    Cloner clone_ = nullptr;
    RoutineSet routines_;
    std::int64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool startQueued_ = false;
    bool started_ = false;
    bool ending_ = false;
    bool wantsFixedUpdate_ = true;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
};

} // namespace Engine
