/*
 * Flattens the tree of shown objects into one sorted list of drawables, then plays that list into
 * a draw list. Collect hands a context down the tree by value, so what a modifier changes in it
 * reaches its own object and those below, but not siblings. Draw gives the drawables, in key
 * order, a painter that carries what the walk worked out. It refills one list, so a later call
 * overwrites what an earlier one returned.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

inline namespace Engine {
namespace {

// A drawable without a layer of its own takes its group's key. In a group of order 5, one of order
// 9 keeps the 5 and puts its 9 in orderInGroup, so it stays behind an outsider of order 6 on the
// same layer. One with its own layer leaves the group.
SortKey KeyOf(const Drawable& drawable, const DrawContext& context)
{
    if (context.group && !drawable.layer) {
        SortKey key = *context.group;
        key.orderInGroup = drawable.order;
        return key;
    }
    return {drawable.layer.value_or(SortingLayer::Default), drawable.order, context.treeIndex};
}

/// What a type of component is to the renderer.
struct Roles {
    bool isModifier = false;
    bool isDrawable = false;
};

/// Every frame asks this of every component that is shown, and a dynamic cast compares type names
/// along the way, so the answer is kept for each type.
class RoleCache {
public:
    Roles Of(const Component& component)
    {
        const std::type_info* type = &typeid(component);
        const auto [known, isNew] = roles_.try_emplace(type);
        if (isNew) {
            known->second = {.isModifier = dynamic_cast<const DrawModifier*>(&component) != nullptr,
                             .isDrawable = dynamic_cast<const Drawable*>(&component) != nullptr};
        }
        return known->second;
    }

private:
    std::unordered_map<const std::type_info*, Roles> roles_;
};

RoleCache& Cache()
{
    static RoleCache cache;
    return cache;
}

/// Walks the shown objects in tree order.
struct Collector {
    void Visit(const Object& object, DrawContext context)
    {
        context.toWorld = context.toWorld * object.LocalToParent();
        context.treeIndex = ++visited;
        const auto components = object.ComponentSpan();
        // One buffer serves the whole walk, since the children, whose visits overwrite it, come
        // after its last use here.
        roles.clear();
        bool drawsAny = false;
        for (const auto& component : components) {
            // A component that is not live still gets an empty entry, so that roles and components
            // share their indexes.
            const Roles found = component->IsLive() ? Cache().Of(*component) : Roles{};
            if (found.isModifier) {
                static_cast<const DrawModifier&>(*component).Apply(context);
            }
            drawsAny = drawsAny || found.isDrawable;
            roles.push_back(found);
        }
        // A second pass, so that a modifier listed after a drawable of the same object still
        // affects it.
        for (std::size_t i = 0; drawsAny && i < components.size(); ++i) {
            if (roles[i].isDrawable) {
                auto* drawable = static_cast<Drawable*>(components[i].get());
                SortKey key = KeyOf(*drawable, context);
                // Unique within the walk, so no two keys tie and the unstable sort still gives one
                // fixed order.
                key.sequence = static_cast<int>(items.size());
                items.push_back({drawable, context.ToScreen(), context.alpha, context.clip, key});
            }
        }
        for (const auto& child : object.ChildSpan()) {
            if (child->IsShown()) {
                Visit(*child, context);
            }
        }
    }

    std::vector<DrawItem> items;
    std::vector<Roles> roles;
    int visited = 0;
};

} // namespace

std::vector<DrawItem> Renderer::Collect()
{
    const DrawContext top{.worldToScreen = Camera::MainView().ToScreen(),
                          .clip = Service<Screen>().Area()};
    Collector collector;
    for (const Object* root : Service<Stage>().Roots()) {
        collector.Visit(*root, top);
    }
    std::ranges::sort(collector.items, {}, &DrawItem::key);
    return std::move(collector.items);
}

const DrawList& Renderer::Draw()
{
    const Ref<Camera> camera = Camera::Main();
    list_.Clear();
    list_.background = camera ? camera->background : Color::Black();
    for (const DrawItem& item : Collect()) {
        Drawable& drawable = *item.drawable;
        const Color tint = drawable.color.WithAlpha(drawable.color.a * item.alpha);
        // What is fully transparent or masked away begins no shape.
        if (tint.a > 0 && !item.clip.Empty()) {
            list_.BeginShape();
            const Painter painter{list_,     item.toScreen,  tint,
                                  item.clip, drawable.blend, drawable.look};
            Guarded([&] { drawable.Draw(painter); });
        }
    }
    list_.Finish();
    return list_;
}

} // namespace Engine
