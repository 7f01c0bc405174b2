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
