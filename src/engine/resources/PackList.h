#pragma once

#include "engine/resources/Bundle.h"

inline namespace Engine {

/// The packs that Resources searches. An unloaded bundle's stays until the scene ends, because the
/// objects and templates already taken from it go on asking for their pictures and clips.
class PackList {
public:
    PackList();

    void Add(const BundlePtr& bundle);
    /// The current scene's bundle, the other bundles from the newest, then the built-in pack.
    std::vector<const Pack*> InSearchOrder();

private:
    struct Entry {
        bool HoldsCurrentScene() const;

        std::weak_ptr<const Bundle> bundle;
        std::shared_ptr<const Pack> pack;
        std::vector<std::string> scenes;
    };

    const Pack& BuiltIn();
    void DropUnloadedAfterSceneChange();

    std::vector<Entry> entries_;
    std::optional<Pack> builtIn_;
    Ref<Object> sceneRoot_;
};

} // namespace Engine
