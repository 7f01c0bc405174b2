/*
 * Owns the scene tree and keeps each object's shown flag, the Stage's indexes and the component
 * hooks in step. Changes to the tree or to active_ end in Refresh, which first settles the flags
 * and indexes of the whole subtree and only then runs hooks, since those may change the tree
 * again. Destruction runs the hooks while references still work, then expires the subtree and
 * hands it to the Stage. The two roots have no parent_ and are kept out of the indexes when shown
 * or hidden.
 */
#include "engine/scene/Object.h"

#include "engine/scene/ObjectCopier.h"
#include "engine/scene/Stage.h"
#include "engine/scene/World.h"

#include <algorithm>

inline namespace Engine {

namespace {

template <class T>
auto PlaceOf(std::vector<std::unique_ptr<T>>& list, const T& item)
{
    return std::ranges::find(list, &item, &std::unique_ptr<T>::get);
}

// The item must be in the list, as the place found is used unchecked. The others keep their order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item)
{
    const auto place = PlaceOf(list, item);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

Object& OrSceneRoot(const Ref<Object>& parent)
{
    return parent ? *parent : Service<Stage>().SceneRoot();
}

} // namespace

Object::Object(std::string name) : id_(Service<Stage>().NewObjectId()), name_(std::move(name)) {}

// The copy gets a new id and starts hidden, without parent, children or components; only name,
// tag, active flag and the base classes' state carry over.
Object::Object(const Object& original)
    : Tracked(original),
      Transform(original),
      id_(Service<Stage>().NewObjectId()),
      name_(original.name_),
      tag_(original.tag_),
      active_(original.active_)
{
}

Object::~Object() = default;

void Object::SetName(std::string name)
{
    if (name == name_) {
        return;
    }
    NameIndex& index = Service<Stage>().Names();
    // The index looks under the current name, so the entry has to go before name_ changes. For a
    // hidden object this finds nothing to remove.
    index.Remove(*this);
    name_ = std::move(name);
    if (shown_) {
        index.Add(*this);
    }
}

void Object::SetTag(std::string tag)
{
    if (tag == tag_) {
        return;
    }
    KindIndex& index = Service<Stage>().Kinds();
    index.RemoveTagged(*this);
    tag_ = std::move(tag);
    if (shown_ && parent_) {
        index.AddTagged(*this);
    }
}

std::string Object::Path() const
{
    const Ref<Object> parent = Parent();
    return parent ? parent->Path() + '/' + name_ : name_;
}

void Object::SetActive(bool active)
{
    if (std::exchange(active_, active) != active) {
        Refresh();
    }
}

Ref<Object> Object::Parent() const
{
    // The two roots hold the top level and are not part of the game's tree.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void Object::SetParent(const Ref<Object>& parent, Pose pose)
{
    MoveUnder(OrSceneRoot(parent), pose);
}

void Object::KeepAcrossScenes()
{
    // KeepWorld, because the new parent may have another transform than the old one.
    MoveUnder(Service<Stage>().PersistentRoot(), Pose::KeepWorld);
}

Object& Object::AddChild(std::string name, const Template& build)
{
    if (!IsAlive()) {
        throw DeadReference("added " + name + " to the destroyed " + name_);
    }
    Object& child = Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    if (build) {
        // While this is set UpdateShown keeps the child hidden, and so everything below it.
        // Components that build adds therefore run no hooks until the Refresh at the end, when the
        // whole tree exists.
        child.building_ = true;
        try {
            build(child);
        } catch (...) {
            // Takes the half-built child out of the tree again before the caller sees the
            // exception.
            child.DestroyNow();
            throw;
        }
        child.building_ = false;
    }
    child.Refresh();
    return child;
}

Ref<Object> Object::ChildAt(int index) const
{
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::Children() const
{
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        children.emplace_back(*child);
    }
    return children;
}

Ref<Object> Object::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return *child;
        }
        // A miss here goes on to the next namesake: for "A/B" with two children called A, the
        // second is tried when the first has no B.
        if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) {
            return found;
        }
    }
    return {};
}

// Searches depth first, so a match deep below an earlier child wins over a later direct child.
Ref<Object> Object::FindDescendant(std::string_view name) const
{
    for (const auto& child : children_) {
        if (Ref<Object> found = child->name_ == name ? Ref(*child) : child->FindDescendant(name)) {
            return found;
        }
    }
    return {};
}

int Object::SiblingIndex() const
{
    return parent_
               ? static_cast<int>(PlaceOf(parent_->children_, *this) - parent_->children_.begin())
               : 0;
}

void Object::SetSiblingIndex(int index)
{
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    std::unique_ptr<Object> self = TakeOut(siblings, *this);
    // The object is already out of the list, so ChildCount() is the last valid place. With three
    // children MoveToFront asks for 3, which is clamped to 2, the end of the remaining two.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()),
                    std::move(self));
    // Neighbouring keys may leave no number free between them, so all siblings are numbered afresh
    // from 0.
    for (std::size_t place = 0; place < siblings.size(); ++place) {
        siblings[place]->siblingKey_ = static_cast<std::int64_t>(place);
    }
}

Object& Object::Copy(const Ref<Object>& parent) const
{
    Object& copy = OrSceneRoot(parent).Adopt(ObjectCopier::Copy(*this));
    // Adopt only links the copy in; this shows it and runs its first hooks.
    copy.Refresh();
    return copy;
}

void Object::Destroy()
{
    Service<Stage>().QueueDestroy(*this);
}

void Object::DestroyAfter(Seconds delay)
{
    Service<Timers>().Add(this, delay, std::nullopt, [this] { Destroy(); });
}

// ending_ is set first, so a hook that calls this again returns at once and Refresh sees the
// object as hidden. That stops routines and calls OnDisable throughout the tree before the first
// OnDestroy.
void Object::DestroyNow()
{
    if (std::exchange(ending_, true) || !IsAlive()) {
        return;
    }
    Refresh();
    for (Component* component : ComponentsBelow()) {
        component->CallDestroyHook();
    }
    // One of those hooks may have destroyed an object above, and this one with it.
    if (!IsAlive()) {
        return;
    }
    // Everything in the tree expires in one pass, after the last hook, so no hook finds the tree
    // half expired by this call.
    std::vector<Object*> tree{this};
    CollectTree(tree);
    for (Object* object : tree) {
        object->Expire();
        for (const auto& component : object->components_) {
            component->Expire();
        }
    }
    // Hands ownership to the Stage, as the call may come from a hook of a component in this very
    // tree.
    if (parent_) {
        Service<Stage>().Bury(Detach());
    }
}

void Object::DestroyChildrenNow()
{
    for (const Ref<Object>& child : Children()) {
        // Destroying one child may have destroyed a later one through its hooks; its Ref is then
        // empty.
        if (child) {
            child->DestroyNow();
        }
    }
}

void Object::Adopt(std::unique_ptr<Component> component, Component::Cloner clone)
{
    if (!IsAlive()) {
        throw DeadReference("added a component to the destroyed " + name_);
    }
    Component& added = *components_.emplace_back(std::move(component));
    // These fields must be set before the hooks below, which may use GetObject(). On a hidden
    // object, or one still being built, both calls do nothing and a later Refresh makes up for
    // them.
    added.object_ = this;
    added.clone_ = clone;
    added.serial_ = Service<Stage>().NewComponentSerial();
    if (shown_ && parent_) {
        Service<Stage>().Kinds().AddComponent(added);
    }
    added.CreateIfShown();
    added.SyncLive();
}

Object& Object::Adopt(std::unique_ptr<Object> child, Pose pose)
{
    child->Attach(this, pose);
    child->parent_ = this;
    // One more than the last key, not the child count, because removals leave gaps: after keys 0,
    // 1 and 4 comes 5.
    child->siblingKey_ = children_.empty() ? 0 : children_.back()->siblingKey_ + 1;
    return *children_.emplace_back(std::move(child));
}

void Object::Discard(Component& component)
{
    Service<Stage>().Kinds().RemoveComponent(component);
    // Remove may have been called from one of the component's own hooks, which is then still
    // running, so ownership passes to the Stage.
    Service<Stage>().Bury(TakeOut(components_, component));
}

std::unique_ptr<Object> Object::Detach()
{
    return TakeOut(std::exchange(parent_, nullptr)->children_, *this);
}

void Object::MoveUnder(Object& parent, Pose pose)
{
    // Starts at the new parent itself, so putting an object under itself throws too.
    for (const Object* above = &parent; above; above = above->parent_) {
        if (above == this) {
            throw std::logic_error("cannot put " + Path() + " below itself");
        }
    }
    // Roots and objects being destroyed stay where they are.
    if (parent_ && !ending_ && IsAlive()) {
        parent.Adopt(Detach(), pose);
        Refresh();
    }
}

void Object::Refresh()
{
    std::vector<Component*> changed;
    UpdateShown(changed);
    // Hooks may change anything, so each step looks again at what holds by then.
    for (Component* component : changed) {
        if (!component->object_->shown_) {
            component->StopAllRoutines();
        }
        // Every component that changed gets its OnCreate before the first OnEnable below, so an
        // OnEnable can rely on the others having been created.
        component->CreateIfShown();
    }
    for (Component* component : changed) {
        component->SyncLive();
    }
}

// Calls no hooks, only collects the components whose object changed. It goes from parent to child,
// because each flag depends on the one above. Hiding a parent clears shown_ of an active child but
// not its active_, so showing the parent brings the child back.
void Object::UpdateShown(std::vector<Component*>& changed)
{
    const bool shown = active_ && !building_ && !ending_ && (!parent_ || parent_->shown_);
    if (std::exchange(shown_, shown) == shown) {
        // The flags below depend on this one, so an unchanged object ends the descent.
        return;
    }
    if (parent_) {
        Stage& stage = Service<Stage>();
        shown ? stage.Names().Add(*this) : stage.Names().Remove(*this);
        shown ? stage.Kinds().AddTagged(*this) : stage.Kinds().RemoveTagged(*this);
        stage.Kinds().CountShown(shown);
        for (const auto& component : components_) {
            shown ? stage.Kinds().AddComponent(*component)
                  : stage.Kinds().RemoveComponent(*component);
        }
    }
    for (const auto& component : components_) {
        changed.push_back(component.get());
    }
    for (const auto& child : children_) {
        child->UpdateShown(changed);
    }
}

void Object::CollectTree(std::vector<Object*>& objects) const
{
    for (const auto& child : children_) {
        objects.push_back(child.get());
        child->CollectTree(objects);
    }
}

// Returns a list of its own in tree order, this object first, so hooks may change the component
// lists while a caller loops over it.
std::vector<Component*> Object::ComponentsBelow() const
{
    std::vector<Component*> components;
    const auto collect = [&](const Object& object) {
        for (const auto& component : object.components_) {
            components.push_back(component.get());
        }
    };
    std::vector<Object*> tree;
    CollectTree(tree);
    collect(*this);
    for (const Object* object : tree) {
        collect(*object);
    }
    return components;
}

Object& Instantiate(std::string name, const Template& build, const Ref<Object>& parent)
{
    return OrSceneRoot(parent).AddChild(std::move(name), build);
}

Ref<Object> Find(std::string_view path)
{
    return Service<Stage>().Names().Find(path);
}

std::vector<Ref<Object>> ShownObjects()
{
    std::vector<Ref<Object>> shown;
    for (Object* object : Service<Stage>().AllObjects()) {
        if (object->IsShown()) {
            shown.emplace_back(object);
        }
    }
    return shown;
}

std::vector<Ref<Object>> FindAllTagged(std::string_view tag)
{
    std::vector<Ref<Object>> found;
    for (Object* object : Service<Stage>().Tagged(tag)) {
        found.emplace_back(object);
    }
    return found;
}

std::vector<Component*> Detail::ShownComponents(bool (*isA)(const Component&))
{
    return Service<Stage>().ShownComponents(isA);
}

void SendNamedMessage(std::string objectName, std::string name, std::string text)
{
    World::Current().Post(
        [objectName = std::move(objectName), name = std::move(name), text = std::move(text)] {
            // The name is looked up when the posted call runs, not when the message is sent, so an
            // object shown in between still receives it.
            if (const Ref<Object> receiver = Find(objectName)) {
                Stage::Deliver(*receiver, name, text);
            }
        });
}

} // namespace Engine
