#pragma once

#include "engine/render/Groups.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Theme.h"

inline namespace Engine {

/// Declares a tree of objects. It is a cheap value that stands for one object: the nouns make a
/// child and return that, the adjectives change the object and return it again, and it converts to
/// a Ref of the object or of a component on it. docs/screens.md is the guide.
///
///     Builder box = canvas.Popup("Supply", Centered(560, 420)).Hidden();
///     box.Title("Title", Top(360, 72).Inset(28), "兵糧");
///     panel.count = box.Label("Count", Centered(300, 80), "", Theme::InkFigure);
///     box.Button("Close", Bottom(240, 72).Inset(32), "閉じる").OnClick(panel, &Supply::Close);
class Builder {
public:
    Builder(Object& object) : object_(&object) {}

    Object& GetObject() const { return *object_; }
    Object* operator->() const { return object_; }

    /// The object itself, or the first `T` on it or else below it (a button gives its caption as a
    /// Label). Throws if there is none.
    template <class T>
    operator Ref<T>() const
    {
        if constexpr (std::is_convertible_v<Object*, T*>) {
            return object_;
        } else {
            Ref<T> found = object_->GetBelow<T>();
            if (!found) {
                ThrowMissing(typeid(T));
            }
            return found;
        }
    }
    template <class T>
    T& Get() const
    {
        return *operator Ref<T>();
    }
    /// The child at a path, such as the "Text" of a button. Throws if there is none.
    Builder operator[](std::string_view path) const;

    template <class T, class... Args>
    T& Add(Args&&... arguments) const
    {
        return object_->Add<T>(std::forward<Args>(arguments)...);
    }
    /// Adds a component that needs no wiring.
    template <class T, class... Args>
    Builder With(Args&&... arguments) const
    {
        Add<T>(std::forward<Args>(arguments)...);
        return *this;
    }

    // Children that hold others.

    /// A plain point.
    Builder Child(std::string name, Vec2 position = {}) const;
    /// An empty rectangle.
    Builder Child(std::string name, const Place& place) const;
    /// Covers the screen, in the Interface layer. Within another canvas it fills its parent.
    Builder Canvas(std::string name, int order = 0) const;
    /// A rectangle in canvas units that lives in the world: a name over a fighter's head.
    Builder WorldCanvas(std::string name, Vec2 size, Vec2 position = {}) const;
    /// A point on a canvas whose children count in world units: sprites among widgets.
    Builder WorldSpace(std::string name, Vec2 position = {}) const;
    /// An image that taps do not pass through.
    Builder Panel(std::string name, const Place& place,
                  const Picture& picture = Theme::Lacquer) const;
    /// A panel that dims and blocks everything behind it.
    Builder Popup(std::string name, const Place& place,
                  const Picture& picture = Theme::Scroll) const;
    /// Fills its parent and swallows taps.
    Builder Blocker(std::string name, Color color = Color::Clear()) const;
    /// Put the items in its `["Content"]`, which begins as large as the view.
    Builder ScrollView(std::string name, const Place& place, Axis axis = Axis::Vertical) const;

    // Children that show something. Taps pass through them.

    Builder Sprite(std::string name, const Picture& picture = {}, Vec2 position = {},
                   int order = 0) const;
    Builder Image(std::string name, const Place& place, const Picture& picture = {}) const;
    /// An image that is never distorted.
    Builder Icon(std::string name, const Place& place, const Picture& picture = {}) const;
    Builder Label(std::string name, const Place& place, std::string text = {},
                  const TextStyle& style = Theme::Text) const;
    /// A heading, its child "Text", on a sweep of the brush or on a ribbon.
    Builder Title(std::string name, const Place& place, std::string text,
                  const Skin& skin = Theme::Stroke) const;
    /// A count or a short word, its child "Text", on vermilion.
    Builder Badge(std::string name, const Place& place, std::string text = {}) const;
    /// A full bar. It is an Image: set its fill amount.
    Builder Gauge(std::string name, const Place& place, Color color = Theme::Leaf) const;
    Builder Spinner(std::string name, const Place& place = Centered(96, 96)) const;

    // Controls.

    /// Its caption is the child "Text".
    Builder Button(std::string name, const Place& place, std::string caption = {},
                   const ButtonStyle& style = Theme::BlueButton) const;
    /// Its picture is the child "Icon"; a caption, "Text", stands under that.
    Builder IconButton(std::string name, const Place& place, const Skin& icon,
                       std::string caption = {},
                       const ButtonStyle& style = Theme::BlackButton.Round()) const;
    Builder Toggle(std::string name, const Place& place, std::string caption,
                   const TextStyle& style = Theme::InkText) const;
    Builder Slider(std::string name, const Place& place, Color color = Theme::Gold) const;
    Builder TextInput(std::string name, const Place& place, std::string hint = {},
                      int characterLimit = 0) const;

    // Changes to the object.

    Builder Hidden() const;
    Builder Placed(const Place& place) const;
    Builder At(Vec2 position) const;
    Builder Scaled(double scale) const { return Scaled({scale, scale}); }
    Builder Scaled(Vec2 scale) const;
    Builder Rotated(double degrees) const;
    /// Sorts it and all below it as one piece, by this order in place of its place in the tree.
    Builder Sorted(int order) const;
    Builder Sorted(SortingLayer layer, int order = 0) const;
    /// Gives it an alpha group.
    Builder Faded(double alpha) const;
    /// Cuts its children to its rectangle.
    Builder Masked() const { return With<RectMask>(); }

    /// Stacks its children downwards. The content of a scroll view grows to hold them.
    Builder Column(float spacing = 0, const Margins& padding = {}) const;
    /// Lines up its children rightwards, around its middle unless it is a scroll view's content.
    Builder Row(float spacing = 0, const Margins& padding = {}) const;
    Builder Grid(Vec2 cell, Vec2 spacing = {}, const Margins& padding = {}) const;

    // Changes to its image, label or sprite.

    Builder Tinted(Color color) const;
    Builder Additive() const;
    Builder Filled(double amount, FillFrom from = FillFrom::Left) const;
    /// Repeats the picture at its own size over the rectangle as it is now.
    Builder Tiled() const;

    // Input.

    /// Stops the taps on its rectangle.
    Builder Blocking() const;
    /// Makes it a button, whatever it shows; also if that is nothing.
    Builder Tappable() const;
    /// Makes its control begin not interactable.
    Builder Disabled() const;
    /// Gives its label colours of its own for its control's greyed look, in which its letters
    /// would fade into the grey face: large letters with an edge turn dark, edged in light; the
    /// others keep their own lightness at full strength, without an edge.
    Builder ReadsGreyed() const;
    /// Makes it a button and wires `(component, &Class::Method)` or `(owner, callback)` to it.
    template <class Target, class Handler>
    Builder OnClick(Target&& owner, Handler handler) const
    {
        Tappable().Get<Engine::Button>().clicked.Wire(owner, std::move(handler));
        return *this;
    }

private:
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    bool IsScrollContent() const;

    Object* object_;
};

} // namespace Engine
