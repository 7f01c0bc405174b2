#include "engine/scene/Stage.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <unordered_map>

inline namespace Engine {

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
    DestroyRoot(sceneRoot_);
    FreeDestroyed();
    Object& root = SceneRoot();
    root.SetActive(false);
    Guarded([&] { build(root); });
    root.SetActive(true);
}

void Stage::DestroyEverything()
{
    // Destroy hooks and destructors may make objects anew.
    while (sceneRoot_ || persistentRoot_) {
        DestroyRoot(sceneRoot_);
        DestroyRoot(persistentRoot_);
        FreeDestroyed();
    }
}

std::vector<Object*> Stage::Tagged(std::string_view tag)
{
    std::vector<Object*> tagged = kinds_.Tagged(tag);
    SortInTreeOrder(tagged);
    return tagged;
}

std::vector<Component*> Stage::ShownComponents(bool (*isA)(const Component&))
{
    std::unordered_map<Object*, Component*> firsts;
    for (Component* component : kinds_.Components(isA)) {
        Component*& first = firsts[component->object_];
        if (!first || component->serial_ < first->serial_) {
            first = component;
        }
    }
    std::vector<Object*> objects;
    objects.reserve(firsts.size());
    for (const auto& [object, component] : firsts) {
        objects.push_back(object);
    }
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
    if (pendingStarts_.empty()) {
        return;
    }
    // What a start hook creates or shows starts in the same frame.
    while (!pendingStarts_.empty()) {
        Components batch = std::exchange(pendingStarts_, {});
        SortByCreation(batch);
        for (const Ref<Component>& handle : batch) {
            Component* component = handle.Get();
            if (!component) {
                continue;
            }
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
        std::exchange(destroyed_, {}).clear();
    }
}

void Stage::Deliver(Object& receiver, const std::string& name, const std::string& text)
{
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
    if (!root) {
        root.reset(new Object(""));
        root->Refresh();
    }
    return *root;
}

void Stage::SortByCreation(Components& components)
{
    std::erase(components, nullptr);
    std::ranges::sort(components, {},
                      [](const Ref<Component>& component) { return component->serial_; });
}

void Stage::RunFrameHook(Components& components, Component::Hook hook, bool Component::* wanted)
{
    for (const Ref<Component>& component : components) {
        if (component && component->live_) {
            component->Call(hook);
        }
    }
    std::erase_if(components, [wanted](const Ref<Component>& component) {
        return !component || !(*component.*wanted);
    });
}

void Stage::Broadcast(Component::Hook hook)
{
    for (const Object* root : Roots()) {
        for (Component* component : root->ComponentsBelow()) {
            if (component->IsAlive() && component->GetObject().IsShown()) {
                component->Call(hook);
            }
        }
    }
}

void Stage::DestroyRoot(std::unique_ptr<Object>& root)
{
    if (root) {
        root->DestroyNow();
        Bury(std::move(root));
    }
}

std::vector<int> Stage::TreePosition(const Object& object) const
{
    std::vector<int> position;
    const Object* above = &object;
    for (; above->parent_; above = above->parent_) {
        position.push_back(above->SiblingIndex());
    }
    position.push_back(above == persistentRoot_.get() ? 0 : 1);
    std::ranges::reverse(position);
    return position;
}

void Stage::SortInTreeOrder(std::vector<Object*>& objects) const
{
    if (objects.size() < 2) {
        return;
    }
    std::vector<std::pair<std::vector<int>, Object*>> placed;
    placed.reserve(objects.size());
    for (Object* object : objects) {
        placed.emplace_back(TreePosition(*object), object);
    }
    std::ranges::sort(placed);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        objects[i] = placed[i].second;
    }
}

} // namespace Engine
