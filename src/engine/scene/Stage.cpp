/*
 * Owns the two object trees, runs the components' hooks and finds shown objects and components in
 * tree order. A queued component passes through RunStartHooks, which starts it and enters it in
 * the three frame lists; each list later drops the entries that have no use for its hook.
 * Destroying and freeing are separate steps: a destroyed root is buried in a list, and
 * FreeDestroyed releases it later. Hooks may create and destroy objects at will, so queues are
 * swapped out before they are walked, and handles are tested just before use.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <unordered_map>

inline namespace Engine {

namespace {

/// When more than this share of the shown objects is found, a walk of the tree puts them in order
/// for less than placing each.
constexpr std::size_t kWalkingShare = 4;

} // namespace

Object& Stage::PersistentRoot()
{
    return Root(persistentRoot_);
}

Object& Stage::SceneRoot()
{
    return Root(sceneRoot_);
}

std::vector<Object*> Stage::AllObjects()
{
    std::vector<Object*> objects;
    for (const Object* root : Roots()) {
        root->CollectTree(objects);
    }
    return objects;
}

void Stage::ReplaceScene(const Template& build)
{
    // The old scene is destroyed and freed before the next is built, so the two never stand side
    // by side.
    DestroyRoot(sceneRoot_);
    FreeDestroyed();
    Object& root = SceneRoot();
    // Inactive during the build, so that the new objects are shown only once the whole tree is in
    // place.
    root.SetActive(false);
    Guarded([&] { build(root); });
    root.SetActive(true);
}

void Stage::DestroyEverything()
{
    // Destroy hooks and destructors may make objects anew.
    while (sceneRoot_ || persistentRoot_) {
        // The scene goes first, so its destroy hooks still find the persistent objects.
        DestroyRoot(sceneRoot_);
        DestroyRoot(persistentRoot_);
        FreeDestroyed();
    }
}

std::vector<Object*> Stage::Tagged(std::string_view tag)
{
    std::vector<Object*> tagged = kinds_.Tagged(tag);
    // True when more than a quarter match: with 100 shown, 26 matches lead to a walk (104 > 100),
    // while 25 are sorted by position.
    if (tagged.size() * kWalkingShare > kinds_.ShownCount()) {
        tagged.clear();
        for (Object* object : AllObjects()) {
            if (object->IsShown() && object->Tag() == tag) {
                tagged.push_back(object);
            }
        }
        return tagged;
    }
    SortInTreeOrder(tagged);
    return tagged;
}

std::vector<Component*> Stage::ShownComponents(bool (*isA)(const Component&))
{
    const std::vector<Component*> matches = kinds_.Components(isA);
    if (matches.size() * kWalkingShare > kinds_.ShownCount()) {
        std::vector<Component*> components;
        for (const Object* object : AllObjects()) {
            const auto& owned = object->components_;
            const auto first = std::ranges::find_if(
                owned, [isA](const auto& component) { return isA(*component); });
            if (first != owned.end() && object->IsShown()) {
                components.push_back(first->get());
            }
        }
        return components;
    }
    std::unordered_map<Object*, Component*> firsts;
    for (Component* component : matches) {
        Component*& first = firsts[component->object_];
        // An object with several matches is represented by the one created first: of the serials
        // 12 and 7, 7 stays.
        if (!first || component->serial_ < first->serial_) {
            first = component;
        }
    }
    std::vector<Object*> objects;
    objects.reserve(firsts.size());
    for (const auto& [object, component] : firsts) {
        objects.push_back(object);
    }
    // The map has no order of its own, so its objects are sorted and their components then looked
    // up again.
    SortInTreeOrder(objects);
    std::vector<Component*> components;
    components.reserve(objects.size());
    for (Object* object : objects) {
        components.push_back(firsts.at(object));
    }
    return components;
}

void Stage::RunStartHooks()
{
    // Spares the three sorts below in a frame where nothing starts.
    if (pendingStarts_.empty()) {
        return;
    }
    // What a start hook creates or shows starts in the same frame.
    while (!pendingStarts_.empty()) {
        // Swapped out, so that hooks can queue more without disturbing this walk.
        Components batch = std::exchange(pendingStarts_, {});
        SortByCreation(batch);
        for (const Ref<Component>& handle : batch) {
            Component* component = handle.Get();
            if (!component) {
                continue;
            }
            // Cleared whether or not the component is live, as its entry has left the queue either
            // way. One that is not live stays unstarted and joins no list.
            component->startQueued_ = false;
            if (component->live_) {
                component->started_ = true;
                fixedUpdates_.push_back(handle);
                updates_.push_back(handle);
                lateUpdates_.push_back(handle);
                component->Call(&Component::OnStart);
            }
        }
    }
    // New entries were appended at the end; an older component that starts late moves back to its
    // place, so 3, 9, 5 becomes 3, 5, 9.
    SortByCreation(fixedUpdates_);
    SortByCreation(updates_);
    SortByCreation(lateUpdates_);
}

void Stage::RunFixedUpdateHooks()
{
    RunFrameHook(fixedUpdates_, &Component::OnFixedUpdate, &Component::wantsFixedUpdate_);
}

void Stage::RunUpdateHooks()
{
    RunFrameHook(updates_, &Component::OnUpdate, &Component::wantsUpdate_);
}

void Stage::RunLateUpdateHooks()
{
    RunFrameHook(lateUpdates_, &Component::OnLateUpdate, &Component::wantsLateUpdate_);
}

void Stage::RunPauseHooks()
{
    Broadcast(&Component::OnPause);
}

void Stage::RunResumeHooks()
{
    Broadcast(&Component::OnResume);
}

void Stage::RunQuitHooks()
{
    Broadcast(&Component::OnQuit);
}

void Stage::RunPendingDestroys()
{
    while (!pendingDestroys_.empty()) {
        // DestroyNow may queue further objects; they land in the fresh queue and the outer loop
        // takes them next. A handle that has gone empty before its turn is skipped.
        for (const Ref<Object>& object : std::exchange(pendingDestroys_, {})) {
            if (object) {
                object->DestroyNow();
            }
        }
    }
}

void Stage::FreeDestroyed()
{
    while (!destroyed_.empty()) {
        // Destructors may bury more, so the list is emptied through a temporary and looked at
        // again until nothing is added.
        std::exchange(destroyed_, {}).clear();
    }
}

void Stage::Deliver(Object& receiver, const std::string& name, const std::string& text)
{
    // Handles are gathered first because OnMessage may change the receiver's components. One added
    // meanwhile misses this message, and one destroyed meanwhile is skipped.
    Components components;
    for (const auto& component : receiver.components_) {
        components.emplace_back(*component);
    }
    for (const Ref<Component>& component : components) {
        if (component) {
            Guarded([&] { component->OnMessage(name, text); });
        }
    }
}

Object& Stage::Root(std::unique_ptr<Object>& root)
{
    // A root is made on first use and again after it was destroyed, which is how ReplaceScene gets
    // an empty one.
    if (!root) {
        root.reset(new Object(""));
        root->Refresh();
    }
    return *root;
}

void Stage::SortByCreation(Components& components)
{
    // Empty handles must go first, since the sort reads the serial through each handle.
    std::erase(components, nullptr);
    std::ranges::sort(components, {},
                      [](const Ref<Component>& component) { return component->serial_; });
}

void Stage::RunFrameHook(Components& components, Component::Hook hook, bool Component::* wanted)
{
    // Only RunStartHooks adds to these lists, so a hook that creates components does not disturb
    // the walk. Removal waits until after it for the same reason.
    for (const Ref<Component>& component : components) {
        if (component && component->live_) {
            component->Call(hook);
        }
    }
    // The flag is read after the calls, so a component whose flag is cleared during this pass
    // leaves at once. One that is merely not live keeps its place.
    std::erase_if(components, [wanted](const Ref<Component>& component) {
        return !component || !(*component.*wanted);
    });
}

void Stage::Broadcast(Component::Hook hook)
{
    for (const Object* root : Roots()) {
        for (Component* component : root->ComponentsBelow()) {
            // Asked right before each call, because an earlier hook of this broadcast may have
            // destroyed or hidden the component.
            if (component->IsAlive() && component->GetObject().IsShown()) {
                component->Call(hook);
            }
        }
    }
}

void Stage::DestroyRoot(std::unique_ptr<Object>& root)
{
    if (root) {
        // The root stays in place while it is destroyed, so a hook that asks for it gets this one
        // and not a new one. The move then leaves null, on which Root and DestroyEverything rely.
        root->DestroyNow();
        Bury(std::move(root));
    }
}

void Stage::SortInTreeOrder(std::vector<Object*>& objects) const
{
    if (objects.size() < 2) {
        return;
    }
    std::vector<std::pair<std::vector<std::int64_t>, Object*>> placed;
    placed.reserve(objects.size());
    for (Object* object : objects) {
        // From the top down, after 0 for the objects that outlive scenes or 1 for the scene's.
        std::vector<std::int64_t> position;
        const Object* above = object;
        for (; above->parent_; above = above->parent_) {
            position.push_back(above->siblingKey_);
        }
        position.push_back(above == persistentRoot_.get() ? 0 : 1);
        std::ranges::reverse(position);
        placed.emplace_back(std::move(position), object);
    }
    // Positions compare key by key, and a parent's is the start of its children's, so parents come
    // first: {1, 4}, then {1, 4, 2}, then {1, 7}.
    std::ranges::sort(placed);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        objects[i] = placed[i].second;
    }
}

} // namespace Engine
