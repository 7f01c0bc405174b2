/*
 * Keeps the scenes' build functions by name and puts off a load until the running frame has done
 * its work. Load only notes the chosen scene as pending; RunPendingLoad takes it out later and has
 * the Stage swap the objects. A bundled scene can be loaded while somebody holds its key, of which
 * the catalog keeps just a weak reference.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/Stage.h"

#include <map>

inline namespace Engine {
namespace Scenes {

namespace {

struct Scene {
    std::string name;
    Template build;
    bool builtIn = false;
};

struct Catalog {
    std::map<std::string, Scene, std::less<>> scenes;
    std::map<std::string, std::weak_ptr<void>, std::less<>> keys;
    std::optional<Scene> pending;
    std::string current;
    int serial = 0;
};

void Add(Scene scene)
{
    const std::string name = scene.name;
    // Registering a name again replaces the earlier scene.
    Service<Catalog>().scenes[name] = std::move(scene);
}

const Scene* FindLoadable(std::string_view name)
{
    const Catalog& catalog = Service<Catalog>();
    const auto scene = catalog.scenes.find(name);
    if (scene == catalog.scenes.end()) {
        return nullptr;
    }
    const auto key = catalog.keys.find(name);
    // An entry stays in the map after its key is gone, so finding one does not suffice.
    const bool unlocked = key != catalog.keys.end() && !key->second.expired();
    return scene->second.builtIn || unlocked ? &scene->second : nullptr;
}

} // namespace

void Register(std::string name, Template build)
{
    Add({std::move(name), std::move(build), true});
}

void RegisterBundled(std::string name, Template build)
{
    Add({std::move(name), std::move(build), false});
}

std::shared_ptr<void> Unlock(const std::string& name)
{
    std::weak_ptr<void>& known = Service<Catalog>().keys[name];
    // Callers share one key while it lives: with two holders, the scene stays unlocked until both
    // have let go.
    std::shared_ptr<void> key = known.expired() ? std::make_shared<char>() : known.lock();
    known = key;
    return key;
}

bool IsBuiltIn(std::string_view name)
{
    const Scene* scene = FindLoadable(name);
    return scene && scene->builtIn;
}

bool CanLoad(std::string_view name)
{
    return FindLoadable(name) != nullptr;
}

bool Load(std::string_view name)
{
    const Scene* scene = FindLoadable(name);
    if (!scene) {
        Log::Error("the scene \"{}\" is neither built in nor in a loaded bundle", name);
        return false;
    }
    // A copy, so a later registration under this name does not alter the pending load.
    Service<Catalog>().pending = *scene;
    return true;
}

const std::string& Current()
{
    return Service<Catalog>().current;
}

int Serial()
{
    return Service<Catalog>().serial;
}

void RunPendingLoad()
{
    Catalog& catalog = Service<Catalog>();
    // Emptied before the build runs, so a Load called by the build stays pending for the next
    // frame.
    if (const std::optional<Scene> scene = std::exchange(catalog.pending, std::nullopt)) {
        Service<Stage>().ReplaceScene([&](Object& root) {
            // Runs after the old scene is destroyed and before the new one is built: destroy hooks
            // still see the old name and serial, the build the new ones.
            catalog.current = scene->name;
            ++catalog.serial;
            scene->build(root);
        });
    }
}

} // namespace Scenes
} // namespace Engine
