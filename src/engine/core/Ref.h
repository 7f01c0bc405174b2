#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

inline namespace Engine {

class Tracked;

/// Thrown when a Ref is followed that is empty or whose target is destroyed.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Detail {

/// What a target and its handles share. It lasts until the last of them is gone.
struct Life {
    Tracked* target = nullptr;
    /// While an object is being copied: the life of this target's copy.
    Life* twin = nullptr;
    int users = 1;

    /// One more use of this life or, during a copy, of its twin.
    Life* Share()
    {
        Life* shared = twin ? twin : this;
        ++shared->users;
        return shared;
    }
    void Release()
    {
        if (--users == 0) {
            delete this;
        }
    }
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);

} // namespace Detail

/// The base of everything that a Ref can point to or that can own listeners and callbacks.
/// Objects and components have it; a plain class may derive from it too.
class Tracked {
public:
    Tracked() : life_(new Detail::Life{this}) {}
    /// A copy is a new target: handles to the original stay with the original.
    Tracked(const Tracked& original);
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// False once destroyed. The engine keeps the memory until the frame ends, so code that has
    /// destroyed its own object runs on safely to its end.
    bool IsAlive() const { return life_->target != nullptr; }

protected:
    /// Makes every handle to this test false from now on.
    void Expire() { life_->target = nullptr; }

private:
    template <class>
    friend class Ref;
    friend class ObjectCopier;

    Detail::Life* life_;
};

/// A weak handle: it tests false once its target is destroyed, and throws if followed then.
///
/// `T` may be incomplete where the handle is only stored, and may be an interface that the target
/// implements beside deriving from Tracked.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> Target>
        requires std::convertible_to<Target*, T*>
    Ref(Target* target)
    {
        Bind(target, target);
    }

    template <std::derived_from<Tracked> Target>
        requires std::convertible_to<Target*, T*>
    Ref(Target& target) : Ref(&target)
    {
    }

    template <class Other>
        requires(!std::same_as<Other, T> && std::convertible_to<Other*, T*>)
    Ref(const Ref<Other>& other)
    {
        Bind(other.Target(), other.Get());
    }

    Ref(const Ref& other)
        : life_(other.life_ ? other.life_->Share() : nullptr), offset_(other.offset_)
    {
    }
    Ref(Ref&& other) noexcept : life_(std::exchange(other.life_, nullptr)), offset_(other.offset_)
    {
    }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(life_, other.life_);
        offset_ = other.offset_;
        return *this;
    }
    ~Ref()
    {
        if (life_) {
            life_->Release();
        }
    }

    explicit operator bool() const { return Target() != nullptr; }

    /// The target, or null. Not for keeping beyond the current call.
    T* Get() const
    {
        char* target = reinterpret_cast<char*>(Target());
        return target ? reinterpret_cast<T*>(target + offset_) : nullptr;
    }
    T* operator->() const
    {
        if (!*this) {
            Detail::ThrowDeadReference(typeid(T*), life_ != nullptr);
        }
        return Get();
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another class or interface; empty if it is not one.
    template <class Other>
    Ref<Other> As() const
    {
        Ref<Other> other;
        other.Bind(Target(), dynamic_cast<Other*>(Target()));
        return other;
    }

    /// Handles are equal when they lead to one target, or both to none.
    friend bool operator==(const Ref& left, const Ref& right)
    {
        return left.Target() == right.Target();
    }

private:
    template <class>
    friend class Ref;

    Tracked* Target() const { return life_ ? life_->target : nullptr; }

    // Keeping an offset in place of a pointer lets a copied handle lead into the target's twin.
    void Bind(const Tracked* target, T* view)
    {
        if (target && view) {
            life_ = target->life_->Share();
            offset_ = reinterpret_cast<const char*>(view) - reinterpret_cast<const char*>(target);
        }
    }

    Detail::Life* life_ = nullptr;
    std::ptrdiff_t offset_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

/// Whoever a listener, tween or callback belongs to: it ends when its owner is destroyed.
/// Pass `this`, `*this` or any Ref.
using Owner = Ref<const Tracked>;

/// Wraps a callback so that it does nothing once `owner` is destroyed. For callbacks that capture
/// `this` and are handed to something that may outlive it.
template <class Callback>
auto Owned(Owner owner, Callback callback)
{
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... arguments) {
        if (owner) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace Engine
