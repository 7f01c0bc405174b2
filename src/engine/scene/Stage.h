#pragma once

#include "engine/scene/KindIndex.h"
#include "engine/scene/NameIndex.h"
#include "engine/scene/Object.h"

#include <array>

inline namespace Engine {

/// Owns every object and calls the components' hooks. Game code has no need of it: see Object.h.
class Stage {
public:
    /// Nameless objects whose children are the top level.
    Object& PersistentRoot();
    Object& SceneRoot();
    /// Both roots, in tree order.
    std::array<Object*, 2> Roots() { return {&PersistentRoot(), &SceneRoot()}; }
    /// Every object but the roots, shown or not, in tree order.
    std::vector<Object*> AllObjects();

    /// Destroys the scene's objects, then builds and activates the next scene's.
    void ReplaceScene(const Template& build);
    void DestroyEverything();

    void RunStartHooks();
    void RunFixedUpdateHooks();
    void RunUpdateHooks();
    void RunLateUpdateHooks();
    void RunPauseHooks();
    void RunResumeHooks();
    void RunQuitHooks();
    void RunPendingDestroys();
    /// Frees what was destroyed. Call it only when no game code is running.
    void FreeDestroyed();

    /// The shown objects of that tag, in tree order.
    std::vector<Object*> Tagged(std::string_view tag);
    /// The first component of each shown object for which `isA` holds, in tree order.
    std::vector<Component*> ShownComponents(bool (*isA)(const Component&));

    // For objects and components.
    NameIndex& Names() { return names_; }
    KindIndex& Kinds() { return kinds_; }
    int NewObjectId() { return ++lastObjectId_; }
    std::int64_t NewComponentSerial() { return ++lastComponentSerial_; }
    void QueueStart(Component& component) { pendingStarts_.emplace_back(component); }
    void QueueDestroy(Object& object) { pendingDestroys_.emplace_back(object); }
    void Bury(std::unique_ptr<Tracked> destroyed) { destroyed_.push_back(std::move(destroyed)); }
    static void Deliver(Object& receiver, const std::string& name, const std::string& text);

private:
    using Components = std::vector<Ref<Component>>;

    static Object& Root(std::unique_ptr<Object>& root);
    static void SortByCreation(Components& components);
    static void RunFrameHook(Components& components, Component::Hook hook,
                             bool Component::* wanted);
    void Broadcast(Component::Hook hook);
    void DestroyRoot(std::unique_ptr<Object>& root);
    void SortInTreeOrder(std::vector<Object*>& objects) const;

    NameIndex names_;
    KindIndex kinds_;
    std::unique_ptr<Object> persistentRoot_;
    std::unique_ptr<Object> sceneRoot_;
    Components pendingStarts_;
    Components fixedUpdates_;
    Components updates_;
    Components lateUpdates_;
    std::vector<Ref<Object>> pendingDestroys_;
    std::vector<std::unique_ptr<Tracked>> destroyed_;
    int lastObjectId_ = 0;
    std::int64_t lastComponentSerial_ = 0;
};

} // namespace Engine
