#pragma once

#include "engine/core/Services.h"
#include "foundation/platform/OrvellRootObject.h"

namespace Orvell::Common {

/// The base of a component `T` of which the game uses one: `class T : public
/// SingletonComponent<T>`. One that a scene places becomes the instance for as long as it lives.
template <class T>
class SingletonComponent : public Component {
public:
    /// Adds a `T` to the root object, where it outlives every scene, when there is none.
    static T& Instance()
    {
        auto& instance = Service<Ref<T>>();
        if (!instance) {
            instance = OrvellRootObject::Instance().GetObject().Add<T>();
        }
        return *instance;
    }

    /// Whether this is the instance. Any other removes itself.
    bool CheckInstance()
    {
        if (this != &Instance()) {
            Remove();
        }
        return IsAlive();
    }

protected:
    /// The creation hook. An override calls this first.
    virtual void RegisterSelf() { Service<Ref<T>>() = static_cast<T*>(this); }

private:
    void OnCreate() final { RegisterSelf(); }
};

} // namespace Orvell::Common
