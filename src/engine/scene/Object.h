#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <span>
#include <string_view>

inline namespace Engine {

/// Builds a tree on the object that it is given. A `void BuildX(Builder)` function is one.
using Template = std::function<void(Object&)>;

/// A node of the scene: a name, an active flag, a transform, ordered children and components.
class Object final : public Tracked, public Transform {
public:
    using Transform::Pose;

    ~Object() override;
    Object& operator=(const Object&) = delete;

    /// Unique within a launch, and rising in the order of creation.
    int InstanceId() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    /// The names from the top down, joined with slashes.
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);

    /// The object's own flag.
    bool IsActive() const { return active_; }
    /// Active, and so is everything above it.
    bool IsShown() const { return shown_; }
    /// Hiding ends the routines of every component below.
    void SetActive(bool active);

    /// Empty at the top level.
    Ref<Object> Parent() const;
    /// Makes it the last child of `parent`, or of the scene's top level if that is empty.
    void SetParent(const Ref<Object>& parent, Pose pose = Pose::KeepLocal);
    /// Moves it to the top level, where it outlives scene loads.
    void KeepAcrossScenes();

    /// Makes a last child. The hooks of what `build` adds wait until it has returned.
    Object& AddChild(std::string name, const Template& build = {});
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Empty when there is no such child.
    Ref<Object> ChildAt(int index) const;
    /// A snapshot, so the loop over it may change the tree.
    std::vector<Ref<Object>> Children() const;
    /// The child, or with slashes the descendant, of that name, also if it is inactive.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of that name at any depth below, also if it is inactive.
    Ref<Object> FindDescendant(std::string_view name) const;

    /// Later siblings draw over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(parent_ ? parent_->ChildCount() : 0); }
    void MoveToBack() { SetSiblingIndex(0); }

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... arguments)
    {
        T* component = new T(std::forward<Args>(arguments)...);
        Component::Cloner clone = nullptr;
        if constexpr (T::kCopyable) {
            clone = [](const Component& original) {
                return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
            };
        }
        Adopt(std::unique_ptr<Component>(component), clone);
        return *component;
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : components_) {
            if (dynamic_cast<T*>(component.get())) {
                return Ref<Component>(*component).As<T>();
            }
        }
        return {};
    }
    template <class T>
    T& GetOrAdd()
    {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// The nearest `T` on this object or above it.
    template <class T>
    Ref<T> GetAbove() const
    {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetAbove<T>();
    }
    /// The first `T` on this object or below it in tree order, hidden ones included.
    template <class T>
    Ref<T> GetBelow() const
    {
        Ref<T> found = Get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->template GetBelow<T>();
        }
        return found;
    }
    /// Every `T` on this object and below it in tree order, hidden ones included.
    template <class T>
    std::vector<Ref<T>> GetAllBelow() const
    {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsBelow()) {
            if (Ref<T> match = Ref<Component>(component).As<T>()) {
                found.push_back(std::move(match));
            }
        }
        return found;
    }

    /// Copies the object with its components and children, as the last child of `parent` (empty:
    /// the top level) with the same local pose. Throws if a component is not kCopyable.
    Object& Copy(const Ref<Object>& parent) const;

    /// Destroys it when the frame ends; until then it can be found and used.
    void Destroy();
    void DestroyAfter(Seconds delay);
    void DestroyNow();
    void DestroyChildrenNow();

    /// For the engine's own passes, which run no game code while they walk the tree.
    std::span<const std::unique_ptr<Object>> ChildSpan() const { return children_; }
    std::span<const std::unique_ptr<Component>> ComponentSpan() const { return components_; }

private:
    friend class Component;
    friend class ObjectCopier;
    friend class Stage;

    explicit Object(std::string name);
    Object(const Object& original);

    void Adopt(std::unique_ptr<Component> component, Component::Cloner clone);
    Object& Adopt(std::unique_ptr<Object> child, Pose pose = Pose::KeepLocal);
    void Discard(Component& component);
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object& parent, Pose pose);

    /// Brings the shown flags below in line with the active ones, then runs the hooks.
    void Refresh();
    void UpdateShown(std::vector<Component*>& changed);
    void CollectTree(std::vector<Object*>& objects) const;
    std::vector<Component*> ComponentsBelow() const;

    int id_;
    std::string name_;
    std::string tag_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    /// Rises with the place among the siblings, so that tree order needs no search for it.
    std::int64_t siblingKey_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool shown_ = false;
    bool building_ = false;
    bool ending_ = false;
};

/// Makes an object under `parent`, or at the top level of the scene if that is empty.
Object& Instantiate(std::string name, const Template& build = {}, const Ref<Object>& parent = {});

/// The oldest shown object of that name. A path ("Hud/Gauge") may begin at any depth, or with a
/// slash at the top level. It costs no walk of the tree.
Ref<Object> Find(std::string_view path);

/// The `T` of the shown object of that name or path; empty if either is missing.
template <class T>
Ref<T> Find(std::string_view path)
{
    const Ref<Object> object = Find(path);
    return object ? object->Get<T>() : Ref<T>();
}

/// Every shown object in tree order, those that outlive scenes first. This walks the tree.
std::vector<Ref<Object>> ShownObjects();

/// Every shown object with that tag, in tree order. It costs no walk of the tree.
std::vector<Ref<Object>> FindAllTagged(std::string_view tag);

namespace Detail {
std::vector<Component*> ShownComponents(bool (*isA)(const Component&));
} // namespace Detail

/// The first `T` of every shown object that has one, in tree order. It costs no walk of the tree.
template <class T>
std::vector<Ref<T>> FindAllOfType()
{
    std::vector<Ref<T>> found;
    const auto isA = [](const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    };
    for (Component* component : Detail::ShownComponents(isA)) {
        found.push_back(Ref<Component>(*component).As<T>());
    }
    return found;
}

template <class T>
Ref<T> FindOfType()
{
    const std::vector<Ref<T>> found = FindAllOfType<T>();
    return found.empty() ? Ref<T>() : found.front();
}

/// Calls OnMessage of every component on the shown object of that name, in the next frame. A
/// message for nobody is dropped.
void SendNamedMessage(std::string objectName, std::string name, std::string text);

} // namespace Engine
