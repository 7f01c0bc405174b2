#pragma once

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"

/// The base of a component `T` that a scene places once. Any further one removes itself.
template <class T>
class SceneSingletonComponent : public Component {
public:
    /// Empty, with an error line, when no shown object has a `T`.
    static Ref<T> Instance()
    {
        auto& instance = Service<Ref<T>>();
        if (!instance) {
            instance = FindOfType<T>();
        }
        if (!instance) {
            Log::Error("{} is nothing", TypeName<T>());
        }
        return instance;
    }

protected:
    void OnCreate() override
    {
        if (this != Instance().Get()) {
            Remove();
        }
    }
};
