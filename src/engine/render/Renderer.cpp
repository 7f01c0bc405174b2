#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"

#include <algorithm>

inline namespace Engine {
namespace {

SortKey KeyOf(const Drawable& drawable, const DrawContext& context)
{
    if (context.group && !drawable.layer) {
        SortKey key = *context.group;
        key.orderInGroup = drawable.order;
        return key;
    }
    return {drawable.layer.value_or(SortingLayer::Default), drawable.order, context.treeIndex};
}

template <class T>
T* LiveAs(const std::unique_ptr<Component>& component)
{
    return component->IsLive() ? dynamic_cast<T*>(component.get()) : nullptr;
}

/// Walks the shown objects in tree order.
struct Collector {
    void Visit(const Object& object, DrawContext context)
    {
        context.toWorld = context.toWorld * object.LocalToParent();
        context.treeIndex = ++visited;
        for (const auto& component : object.ComponentSpan()) {
            if (const auto* modifier = LiveAs<DrawModifier>(component)) {
                modifier->Apply(context);
            }
        }
        for (const auto& component : object.ComponentSpan()) {
            if (auto* drawable = LiveAs<Drawable>(component)) {
                SortKey key = KeyOf(*drawable, context);
                key.sequence = static_cast<int>(placements.size());
                placements.push_back(
                    {drawable, context.ToScreen(), context.alpha, context.clip, key});
            }
        }
        for (const auto& child : object.ChildSpan()) {
            if (child->IsShown()) {
                Visit(*child, context);
            }
        }
    }

    std::vector<Placement> placements;
    int visited = 0;
};

} // namespace

std::vector<Placement> Renderer::Collect()
{
    const DrawContext top{.worldToScreen = Camera::MainView().ToScreen(),
                          .clip = Service<Screen>().Area()};
    Collector collector;
    for (const Object* root : Service<Stage>().Roots()) {
        collector.Visit(*root, top);
    }
    std::ranges::sort(collector.placements, {}, &Placement::key);
    return std::move(collector.placements);
}

const DrawList& Renderer::Draw()
{
    const Ref<Camera> camera = Camera::Main();
    list_.Clear();
    list_.background = camera ? camera->background : Color::Black();
    for (const Placement& placement : Collect()) {
        Drawable& drawable = *placement.drawable;
        const Color tint = drawable.color.WithAlpha(drawable.color.a * placement.alpha);
        if (tint.a > 0 && !placement.clip.Empty()) {
            list_.BeginShape();
            const Painter painter{list_,          placement.toScreen, tint,
                                  placement.clip, drawable.blend,     drawable.look};
            Guarded([&] { drawable.Draw(painter); });
        }
    }
    list_.Finish();
    return list_;
}

} // namespace Engine
