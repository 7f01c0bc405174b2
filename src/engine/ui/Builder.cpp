/*
 * Builds scene objects in chained calls. A Builder points at one object: the methods that take a
 * name add a child and return a Builder on it, while the modifiers change the object itself and
 * return the same Builder. Composite controls are put together from simpler parts and then given
 * their component. Order matters in a chain, because several methods read the size, label or
 * components that earlier calls set. A missing child throws std::logic_error with the object's
 * path.
 */
#include "engine/ui/Builder.h"

#include "engine/core/TypeName.h"

#include <algorithm>

inline namespace Engine {

namespace {

constexpr double kSpinnerSpeed = -300;
constexpr double kThumbWidth = 6;
/// The least size of letters that keep their edge, in its light form, while their control is
/// greyed.
constexpr float kLeastEdgedGreyed = 40;

Builder Showing(Builder object, const Picture& picture)
{
    object.Add<Image>(picture.sprite).color = picture.color;
    return object;
}

} // namespace

Builder Builder::operator[](std::string_view path) const
{
    const Ref<Object> child = object_->FindChild(path);
    if (!child) {
        throw std::logic_error(fmt::format("{} has no child {}", object_->Path(), path));
    }
    return *child;
}

void Builder::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error(fmt::format("{} has no {}", object_->Path(), TypeName(type)));
}

Builder Builder::Child(std::string name, Vec2 position) const
{
    return Builder(object_->AddChild(std::move(name))).At(position);
}

Builder Builder::Child(std::string name, const Place& place) const
{
    return Child(std::move(name)).Placed(place);
}

Builder Builder::Canvas(std::string name, int order) const
{
    // Inside this class a plain `Canvas` would name the method, hence `Engine::`. Below an
    // existing canvas no second one is made, only a child that fills its parent and has its own
    // order.
    if (object_->GetAbove<Engine::Canvas>()) {
        return Child(std::move(name), Fill()).Sorted(order);
    }
    const Builder canvas = Child(std::move(name)).Sorted(SortingLayer::Interface, order);
    canvas.Add<Engine::Canvas>().Arrange();
    return canvas;
}

// The scale lets children be laid out in canvas units within the world. WorldSpace applies the
// inverse, so one inside the other comes back to scale 1.
Builder Builder::WorldCanvas(std::string name, Vec2 size, Vec2 position) const
{
    return Child(std::move(name), Centered(size.x, size.y))
        .At(position)
        .Scaled(1 / Screen::kCanvasUnitsPerWorldUnit);
}

Builder Builder::WorldSpace(std::string name, Vec2 position) const
{
    return Child(std::move(name), position).Scaled(Screen::kCanvasUnitsPerWorldUnit);
}

Builder Builder::Panel(std::string name, const Place& place, const Picture& picture) const
{
    return Image(std::move(name), place, picture).Blocking();
}

Builder Builder::Popup(std::string name, const Place& place, const Picture& picture) const
{
    return Showing(Child(std::move(name), place).With<Veil>(Theme::Veil), picture);
}

Builder Builder::Blocker(std::string name, Color color) const
{
    return Panel(std::move(name), Fill(), color);
}

Builder Builder::ScrollView(std::string name, const Place& place, Axis axis) const
{
    const bool vertical = axis == Axis::Vertical;
    // The view has no widget yet, so Blocking adds an Image to carry the flag.
    const Builder view = Child(std::move(name), place).Blocking().Masked();
    const Vec2 size = view->Size();
    // The content starts as long as the view along the scrolling axis. A Column, Row or Grid put
    // on it later finds the ScrollView on its parent and sets fitsContent.
    const Builder content = view.Child("Content", vertical ? Top(size.y) : Left(size.x));
    Ref<Object> thumb;
    if (vertical) {
        thumb =
            view.Image("Thumb", Right(kThumbWidth), Theme::Rounded.Tinted(Theme::Gold)).Hidden();
    }
    view.Add<Engine::ScrollView>(content, axis, thumb);
    return view;
}

Builder Builder::Sprite(std::string name, const Picture& picture, Vec2 position, int order) const
{
    const Builder sprite = Child(std::move(name), position);
    auto& renderer = sprite.Add<SpriteRenderer>(picture.sprite);
    renderer.color = picture.color;
    renderer.order = order;
    return sprite;
}

Builder Builder::Image(std::string name, const Place& place, const Picture& picture) const
{
    return Showing(Child(std::move(name), place), picture);
}

Builder Builder::Icon(std::string name, const Place& place, const Picture& picture) const
{
    const Builder icon = Image(std::move(name), place, picture);
    icon.Get<Engine::Image>().keepsAspect = true;
    return icon;
}

Builder Builder::Label(std::string name, const Place& place, std::string text,
                       const TextStyle& style) const
{
    return Child(std::move(name), place).With<Engine::Label>(std::move(text), style);
}

Builder Builder::Title(std::string name, const Place& place, std::string text,
                       const Skin& skin) const
{
    const Builder title = Image(std::move(name), place, skin);
    // The second inset follows the title's height, 14 for a height of 100, so the place must be
    // set before the size is read here.
    title.Label("Text", Fill(32, title->Size().y * 0.14), std::move(text), Theme::Heading);
    return title;
}

Builder Builder::Badge(std::string name, const Place& place, std::string text) const
{
    const Builder badge = Image(std::move(name), place, Theme::Badge);
    // The chain goes on from the label, so ReadsGreyed acts on the label and not on the badge,
    // which is what is returned.
    badge
        .Label("Text", Fill(6, 4), std::move(text),
               Theme::InkText.Sized(22).Colored(Color::White()))
        .ReadsGreyed();
    return badge;
}

Builder Builder::Gauge(std::string name, const Place& place, Color color) const
{
    return Child(std::move(name), place)
        .With<Engine::Gauge>(Theme::GaugeFill.Load(), Theme::GaugeTrack.Load())
        .Tinted(color);
}

Builder Builder::Spinner(std::string name, const Place& place) const
{
    // Pivoted to its centre, whatever the place says, so that it turns on the spot.
    return Icon(std::move(name), place.Pivoted(Align::Center), Theme::Spinner)
        .With<Spin>(kSpinnerSpeed);
}

Builder Builder::Button(std::string name, const Place& place, std::string caption,
                        const ButtonStyle& style) const
{
    const Builder button = Image(std::move(name), place, style.face);
    // The bottom margin is 3 larger than the top one, which puts the middle of the caption 1.5
    // above the middle of the face.
    const Margins rim{.left = 14, .right = 14, .top = 8, .bottom = 11};
    button.Label("Text", Fill(rim), std::move(caption), style.caption).ReadsGreyed();
    return button.Tappable();
}

Builder Builder::IconButton(std::string name, const Place& place, const Skin& icon,
                            std::string caption, const ButtonStyle& style) const
{
    const Builder button = Image(std::move(name), place, style.face);
    // Sizes follow the shorter side. For 100 by 140 it is 100: alone, the icon measures 54 and is
    // raised by 1; with a caption it measures 42 and is raised by 13, and the text is moved down
    // by 22.
    const float side = std::min(button->Size().x, button->Size().y);
    const float iconSide = side * (caption.empty() ? 0.54F : 0.42F);
    const float lift = side * (caption.empty() ? 0.01F : 0.13F);
    button.Icon("Icon", Centered(iconSide, iconSide).Moved(0, lift),
                icon.Tinted(icon.color * style.caption.color));
    if (!caption.empty()) {
        // A fifth of the side, but at least 20: a side of 80 would give 16 and gets 20, one of 200
        // gets 40.
        const TextStyle small = style.caption.In(Font::Bold).Sized(std::max(20.0F, side * 0.2F));
        button
            .Label("Text", Across(small.format.size).Moved(0, side * -0.22), std::move(caption),
                   small)
            .ReadsGreyed();
    }
    return button.Tappable();
}

Builder Builder::Toggle(std::string name, const Place& place, std::string caption,
                        const TextStyle& style) const
{
    const Builder toggle = Child(std::move(name), place).Blocking();
    const Builder box = toggle.Image("Box", Left(44, 44), Theme::Field);
    const Builder mark = box.Icon("Mark", Fill(4), Theme::Icon::Check.Tinted(Theme::Vermilion));
    // Starts 14 past the box, which is 44 wide.
    toggle.Label("Text", Fill({.left = 58}), std::move(caption), style.Aligned(Align::Left));
    return toggle.With<Engine::Toggle>(mark.Hidden());
}

Builder Builder::Slider(std::string name, const Place& place, Color color) const
{
    const Builder slider = Child(std::move(name), place).Blocking();
    const Builder bar = slider.Gauge("Bar", Across(18), color);
    const Builder knob = slider.Image("Knob", Centered(44, 44), Theme::Knob);
    return slider.With<Engine::Slider>(bar, knob);
}

Builder Builder::TextInput(std::string name, const Place& place, std::string hint,
                           int characterLimit) const
{
    constexpr TextStyle kStyle = Theme::InkText.In(Font::Body).Aligned(Align::Left).Unfitted();
    const Builder field = Panel(std::move(name), place, Theme::Field);
    // The mask sits on an inner line, so text that outgrows it is cut off before the field's edge.
    const Builder line = field.Child("Line", Fill(14, 4)).Masked();
    const Builder label = line.Label("Text", Left(0), "", kStyle);
    const Builder hintLabel =
        line.Label("Hint", Fill(), std::move(hint), kStyle.Colored(Theme::Ink.WithAlpha(0.45)))
            .ReadsGreyed();
    const Builder caret = line.Image("Caret", Left(3, 32), Theme::Vermilion).Hidden();
    field.Add<Engine::TextInput>(label, caret, hintLabel).characterLimit = characterLimit;
    return field;
}

Builder Builder::Hidden() const
{
    object_->SetActive(false);
    return *this;
}

Builder Builder::Placed(const Place& place) const
{
    object_->SetAnchoring(place);
    return *this;
}

Builder Builder::At(Vec2 position) const
{
    object_->SetPosition(position);
    return *this;
}

Builder Builder::Scaled(Vec2 scale) const
{
    object_->SetScale(scale);
    return *this;
}

Builder Builder::Rotated(double degrees) const
{
    object_->SetRotation(degrees);
    return *this;
}

Builder Builder::Sorted(int order) const
{
    object_->GetOrAdd<SortingGroup>().order = order;
    return *this;
}

Builder Builder::Sorted(SortingLayer layer, int order) const
{
    object_->GetOrAdd<SortingGroup>().layer = layer;
    return Sorted(order);
}

Builder Builder::Faded(double alpha) const
{
    // With this group in place AlphaOf gives the group's alpha, so a later FadeTo starts from the
    // value set here.
    object_->GetOrAdd<AlphaGroup>().alpha = Clamp01(alpha);
    return *this;
}

bool Builder::IsScrollContent() const
{
    // False for an object without a parent. ScrollView has to add its component before a layout on
    // the content asks.
    return object_->Parent() && object_->Parent()->Get<Engine::ScrollView>();
}

Builder Builder::Column(float spacing, const Margins& padding) const
{
    auto& list = Add<ListLayout>(Axis::Vertical, spacing);
    list.padding = padding;
    list.fitsContent = IsScrollContent();
    return *this;
}

Builder Builder::Row(float spacing, const Margins& padding) const
{
    auto& list = Add<ListLayout>(Axis::Horizontal, spacing);
    list.padding = padding;
    list.fitsContent = IsScrollContent();
    list.align = 0.5;
    return *this;
}

Builder Builder::Grid(Vec2 cell, Vec2 spacing, const Margins& padding) const
{
    auto& grid = Add<GridLayout>(cell, spacing);
    grid.padding = padding;
    grid.fitsContent = IsScrollContent();
    return *this;
}

Builder Builder::Tinted(Color color) const
{
    // Replaces the colour, alpha included, and does not multiply it with the old one.
    Get<Drawable>().color = color;
    return *this;
}

Builder Builder::Additive() const
{
    Get<Drawable>().blend = Blend::Additive;
    return *this;
}

Builder Builder::Filled(double amount, FillFrom from) const
{
    auto& image = Get<Engine::Image>();
    image.SetFillAmount(amount);
    image.fillFrom = from;
    return *this;
}

Builder Builder::Tiled() const
{
    auto& image = Get<Engine::Image>();
    if (const SpritePtr& tile = image.GetSprite()) {
        const Vec2 size = object_->Size();
        // One repeat for each tile that fits: 300 by 100 with a tile of 50 by 50 gives 6 by 2. The
        // size is read now, so a later resize does not change the count until Tiled is called
        // again.
        image.uv = Rect(0, 0, Ratio(size.x, tile->Size().x), Ratio(size.y, tile->Size().y));
    }
    return *this;
}

Builder Builder::Blocking() const
{
    // A widget with its own look must be added before this, else a plain Image is added to carry
    // the flag.
    const Ref<Widget> widget = object_->Get<Widget>();
    (widget ? *widget : Add<Engine::Image>()).blocksTaps = true;
    return *this;
}

Builder Builder::Tappable() const
{
    object_->GetOrAdd<Engine::Button>();
    return Blocking();
}

Builder Builder::Disabled() const
{
    Get<Control>().SetInteractable(false);
    return *this;
}

// Chooses the colours of the letters and their edge for a greyed control. They are worked out from
// the label as it stands, so its colour, gradient, outline and size must be set before.
Builder Builder::ReadsGreyed() const
{
    auto& label = Get<Engine::Label>();
    const Color own = label.color * label.gradient.At(0.5);
    // Brightness as the eye weighs it, with the gradient taken at its middle. White gives 1 and is
    // light; pure red gives 0.299 and is dark.
    const bool isLight = 0.299 * own.r + 0.587 * own.g + 0.114 * own.b > 0.5;
    const bool hasEdge = label.outline.width > 0 && label.outline.color.a > 0;
    // A light edge around small letters fills their strokes in, so they keep none.
    if (hasEdge && label.format.size >= kLeastEdgedGreyed) {
        label.greyed = {{Theme::RestingLetters, Theme::GreyedEdge.color}};
    } else {
        // Letters without an edge, or smaller than 40, get a clear one: light letters take the
        // greyed edge's colour, dark ones ink.
        label.greyed = {{isLight ? Theme::GreyedEdge.color : Theme::Ink, Color::Clear()}};
    }
    return *this;
}

} // namespace Engine
