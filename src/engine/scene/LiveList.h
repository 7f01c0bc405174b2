#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

inline namespace Engine {

/// The live components of one kind, for a service that steps them in a phase of its own.
/// A component adds itself in OnEnable, and drops out by itself when it is no longer live.
template <class T>
class LiveList {
public:
    void Add(T& component)
    {
        if (std::ranges::find(components_, &component, &Ref<T>::Get) == components_.end()) {
            components_.emplace_back(component);
        }
    }

    /// Visits each once, also those that come alive on the way. An exception ends only one visit.
    template <class Visit>
    void ForEach(Visit visit)
    {
        std::erase_if(components_, [](const Ref<T>& each) { return !each || !each->IsLive(); });
        for (std::size_t index = 0; index < components_.size(); ++index) {
            if (T* component = components_[index].Get(); component && component->IsLive()) {
                Guarded([&] { visit(*component); });
            }
        }
    }

private:
    std::vector<Ref<T>> components_;
};

} // namespace Engine
