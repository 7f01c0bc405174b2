#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

#include <any>
#include <memory>
#include <unordered_map>

namespace Lumbra {

/// A door to the one key-value table of this launch; every store sees the same entries.
///
/// Models are shared, so a change to one is seen by all who hold it, and clearing the table does
/// not take one from under its user. A model without a key is stored under its type's name.
class DataStore : public Component {
public:
    using Table = std::unordered_map<std::string, std::any>;

    static Table& GetDB();

    static void Set(const std::string& key, std::any value) { GetDB()[key] = std::move(value); }
    /// Empty when the key is absent.
    static std::any Get(const std::string& key);
    static bool HasKey(const std::string& key) { return GetDB().contains(key); }
    static void Delete(const std::string& key) { GetDB().erase(key); }
    static void Clear() { GetDB().clear(); }
    static int Count() { return static_cast<int>(GetDB().size()); }

    template <class T>
    static void SetModel(const std::string& key, std::shared_ptr<T> model)
    {
        Set(key, std::move(model));
    }
    template <class T>
    static void SetModel(std::shared_ptr<T> model)
    {
        SetModel(KeyOf<T>(), std::move(model));
    }

    /// Null when the key is absent. A value of another type throws.
    template <class T>
    static std::shared_ptr<T> GetModel(const std::string& key = KeyOf<T>())
    {
        const std::any value = Get(key);
        return value.has_value() ? std::any_cast<std::shared_ptr<T>>(value) : nullptr;
    }

    template <class T>
    static void DeleteModel()
    {
        Delete(KeyOf<T>());
    }

private:
    template <class T>
    static const std::string& KeyOf()
    {
        static const std::string key = TypeName<T>();
        return key;
    }
};

} // namespace Lumbra
