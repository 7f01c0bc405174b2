/*
 * Keeps the packs of added bundles and works out the order in which to search them. That order
 * depends on the current scene, so it is built anew for each query. An entry holds its bundle
 * weakly but its pack strongly, which lets the pack outlast the bundle until the cleanup after a
 * scene change.
 */
#include "engine/resources/PackList.h"

#include "engine/core/Log.h"
#include "engine/host/Folders.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/World.h"

#include <algorithm>

inline namespace Engine {

bool PackList::Entry::HoldsCurrentScene() const
{
    return std::ranges::find(scenes, Scenes::Current()) != scenes.end();
}

PackList::PackList() : sceneRoot_(Service<Stage>().SceneRoot())
{
    World::Current().OnPhase(Phase::Cleanup, [this] { DropUnloadedAfterSceneChange(); });
}

void PackList::Add(const BundlePtr& bundle)
{
    entries_.insert(entries_.begin(), {bundle, bundle->Contents(), bundle->SceneNames()});
}

std::vector<const Pack*> PackList::InSearchOrder()
{
    std::vector<const Pack*> packs;
    // Two passes over the same list put the current scene's packs first and keep the newest first
    // within each group.
    for (const bool ofScene : {true, false}) {
        for (const Entry& entry : entries_) {
            if (entry.HoldsCurrentScene() == ofScene) {
                packs.push_back(entry.pack.get());
            }
        }
    }
    packs.push_back(&BuiltIn());
    return packs;
}

const Pack& PackList::BuiltIn()
{
    if (!builtIn_) {
        Result<Pack> pack = Pack::FromFolder(Service<Folders>().builtin);
        if (!pack) {
            Log::Error("cannot read the built-in content: {}", pack.Error());
        }
        // A failed read leaves an empty pack here, so it is logged once and not tried again.
        builtIn_ = pack ? *std::move(pack) : Pack();
    }
    return *builtIn_;
}

void PackList::DropUnloadedAfterSceneChange()
{
    if (!sceneRoot_) {
        sceneRoot_ = Service<Stage>().SceneRoot();
        std::erase_if(entries_, [](const Entry& entry) {
            return entry.bundle.expired() && !entry.HoldsCurrentScene();
        });
    }
}

} // namespace Engine
