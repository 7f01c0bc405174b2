#pragma once

#include "foundation/platform/SingletonComponent.h"

#include <any>
#include <optional>

namespace Lumbra {

/// Holds one value of the scene-shared data; its object's name is the value's.
struct PersistentContainer : Component {
    std::any data;
};

/// Named values that one scene leaves for the next.
class PersistentDataManager : public Orvell::Common::SingletonComponent<PersistentDataManager> {
public:
    /// Replaces an earlier value of that name, also one that is about to be destroyed.
    void CreateData(const std::string& name, std::any data);

    /// A copy of the value. Asking for another type than the stored one throws.
    template <class T>
    std::optional<T> FindData(std::string_view name)
    {
        const Ref<PersistentContainer> holder = FindHolder(name);
        if (!holder || !holder->data.has_value()) {
            return std::nullopt;
        }
        return std::any_cast<T>(holder->data);
    }

    /// Takes effect when the frame ends; until then the value is still found.
    void Destroy(std::string_view name);

private:
    Ref<PersistentContainer> FindHolder(std::string_view name);

    Ref<Object> SceneSharedData;
};

} // namespace Lumbra
