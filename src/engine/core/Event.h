#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

inline namespace Engine {

/// Names one listener of an event, for removing it.
enum class ListenerId : int { None };

/// A list of listeners. Each names an owner and ends with it; an exception ends only the listener
/// that raised it. Listeners may add, remove or destroy anything during a raise: those added wait
/// for the next raise, and those removed are not called.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    /// A copy has the wired listeners only.
    Event(const Event& original)
    {
        for (const auto& listener : original.listeners_) {
            if (listener->wired) {
                Insert(listener->owner, listener->callback, true);
            }
        }
    }
    Event& operator=(const Event&) = delete;
    ~Event()
    {
        RemoveIf([](const Listener&) { return true; });
    }

    /// Adds a listener after the others: `clicked.Add(this, [this] { Close(); })`.
    ListenerId Add(Owner owner, Callback callback)
    {
        return Insert(std::move(owner), std::move(callback), false);
    }
    /// Adds a member function of the owner: `clicked.Add(this, &Panel::Close)`.
    template <class Target, class Class, class Method>
    ListenerId Add(Target&& owner, Method Class::* method)
    {
        const Ref<Class> target(owner);
        return Add(target.template As<const Tracked>(), Bound(target, method));
    }

    /// Like Add, for scene builders: wired listeners run first and survive RemoveAll.
    ListenerId Wire(Owner owner, Callback callback)
    {
        return Insert(std::move(owner), std::move(callback), true);
    }
    template <class Target, class Class, class Method>
    ListenerId Wire(Target&& owner, Method Class::* method)
    {
        const Ref<Class> target(owner);
        return Wire(target.template As<const Tracked>(), Bound(target, method));
    }

    void Remove(ListenerId id)
    {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }
    /// Removes the listeners that `owner` added, but not the wired ones.
    void RemoveOwnedBy(const Owner& owner)
    {
        RemoveIf(
            [&](const Listener& listener) { return !listener.wired && listener.owner == owner; });
    }
    /// Removes all but the wired listeners.
    void RemoveAll()
    {
        RemoveIf([](const Listener& listener) { return !listener.wired; });
    }

    bool HasListeners() const
    {
        for (const auto& listener : listeners_) {
            if (listener->owner) {
                return true;
            }
        }
        return false;
    }

    void Raise(Args... arguments) const
    {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (listener->owner) {
                Guarded([&] { listener->callback(arguments...); });
            }
        }
    }

private:
    struct Listener {
        Owner owner;
        Callback callback;
        ListenerId id;
        bool wired;
    };

    template <class Class, class Method>
    static Callback Bound(Ref<Class> target, Method Class::* method)
    {
        static_assert(std::is_invocable_v<Method Class::*, Class&, Args...>,
                      "the method must take the event's arguments");
        return [target = std::move(target), method](Args... arguments) {
            // A routine that is returned here would never run; the discarded result says so.
            ((*target).*method)(arguments...);
        };
    }

    ListenerId Insert(Owner owner, Callback callback, bool wired)
    {
        // A copy in progress has owners that are not made yet, so only additions tidy up.
        if (!wired) {
            RemoveIf([](const Listener& listener) { return !listener.owner; });
        }
        auto place = listeners_.end();
        while (wired && place != listeners_.begin() && !place[-1]->wired) {
            --place;
        }
        const ListenerId id{++lastId_};
        listeners_.insert(place, std::make_shared<Listener>(
                                     Listener{std::move(owner), std::move(callback), id, wired}));
        return id;
    }

    template <class Test>
    void RemoveIf(Test test)
    {
        std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& listener) {
            const bool remove = test(*listener);
            if (remove) {
                listener->owner = nullptr;
            }
            return remove;
        });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    int lastId_ = 0;
};

} // namespace Engine
