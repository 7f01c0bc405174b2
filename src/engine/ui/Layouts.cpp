/*
 * Sizes and places objects once a frame from one shared list of enabled layouts. Canvases run
 * first, because they set the size that everything inside them starts from. The others run from
 * the deepest object outwards, so a list or grid that fits its content has its new length before
 * an outer layout measures it. Lists and grids place their children by rewriting their anchoring
 * through `PinDown` and `PinAcross`.
 */
#include "engine/ui/Layouts.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {

namespace {

int Depth(const Object& object)
{
    const Ref<Object> parent = object.Parent();
    return parent ? Depth(*parent) + 1 : 0;
}

/// The layouts that are enabled.
struct LiveLayouts {
    LiveLayouts()
    {
        World::Current().OnPhase(Phase::Layout, [this] { ArrangeAll(); });
    }

    /// Canvases hand the screen's size down; after that, lengths add up from the inside.
    void ArrangeAll() const
    {
        std::vector<std::pair<int, Layout*>> inner;
        // Enabling or disabling a layout changes `all`, so an `Arrange` called from this loop must
        // do neither.
        for (Layout* layout : all) {
            if (dynamic_cast<Canvas*>(layout)) {
                layout->Arrange();
            } else {
                inner.emplace_back(Depth(layout->GetObject()), layout);
            }
        }
        // Layouts of equal depth are ordered by address, so nothing may depend on which of them
        // runs first.
        std::ranges::sort(inner, std::greater());
        for (const auto& [depth, layout] : inner) {
            layout->Arrange();
        }
    }

    std::vector<Layout*> all;
};

std::vector<Object*> ActiveChildren(const Object& parent)
{
    std::vector<Object*> children;
    for (const auto& child : parent.ChildSpan()) {
        if (child->IsActive()) {
            children.push_back(child.get());
        }
    }
    return children;
}

/// Hangs a child from its parent's top, with its upper edge `distance` below it.
void PinDown(Object& child, float distance, float height)
{
    Anchoring place = child.GetAnchoring();
    place.anchorMin.y = place.anchorMax.y = 1;
    place.size.y = height;
    // The offset places the pivot, and y points up. For a distance of 10, a height of 40 and a
    // pivot of 0.5 it is -10 - 20 = -30, which puts the upper edge at -10.
    place.offset.y = -distance - height * (1 - place.pivot.y);
    child.SetAnchoring(place);
}

void PinAcross(Object& child, float distance, float width)
{
    Anchoring place = child.GetAnchoring();
    place.anchorMin.x = place.anchorMax.x = 0;
    place.size.x = width;
    place.offset.x = distance + width * place.pivot.x;
    child.SetAnchoring(place);
}

} // namespace

void Layout::OnEnable()
{
    Service<LiveLayouts>().all.push_back(this);
    Arrange();
}

void Layout::OnDisable()
{
    std::erase(Service<LiveLayouts>().all, this);
}

void Canvas::Arrange()
{
    Object& object = GetObject();
    const Rect view = Camera::ViewOf(object).Area();
    // The world length of one canvas unit. With `match` at 1 the width's factor becomes 1: a view
    // 10 high and a reference height of 1000 give 0.01, so the canvas is 1000 units high and as
    // wide as the view allows.
    const float unit = std::pow(Ratio(view.width, referenceSize.x), 1 - match) *
                       std::pow(Ratio(view.height, referenceSize.y), match);
    const Vec2 above = object.Parent() ? object.Parent()->WorldScale() : Vec2(1, 1);
    object.SetSize({Ratio(view.width, unit), Ratio(view.height, unit)});
    // Divides out the parents' scale, so that the canvas has the same world scale wherever it
    // hangs.
    object.SetScale({Ratio(unit, above.x), Ratio(unit, above.y)});
    object.SetWorldPosition(view.Center());
}

void ListLayout::Arrange()
{
    const bool down = axis == Axis::Vertical;
    const auto lengthOf = [down](const Object& object) {
        return down ? object.Size().y : object.Size().x;
    };
    const std::vector<Object*> children = ActiveChildren(GetObject());

    const float lead = down ? padding.top : padding.left;
    float total = lead + (down ? padding.bottom : padding.right);
    std::vector<float> lengths;
    for (const Object* child : children) {
        // Spacing goes between children only: three of length 100 with a spacing of 10 add 320 to
        // the padding.
        total += (lengths.empty() ? 0 : spacing) + lengthOf(*child);
        lengths.push_back(lengthOf(*child));
    }
    if (fitsContent) {
        down ? GetObject().SetHeight(total) : GetObject().SetWidth(total);
    }
    // In an object 500 long, a line of 300 with `align` 0.5 starts 100 later. A line that is too
    // long makes the spare room negative and starts earlier instead.
    float distance = lead + (lengthOf(GetObject()) - total) * align;
    for (std::size_t i = 0; i < children.size(); ++i) {
        (down ? PinDown : PinAcross)(*children[i], distance, lengths[i]);
        distance += lengths[i] + spacing;
    }
}

void GridLayout::Arrange()
{
    // Keeps rounding from dropping a column that fits exactly.
    constexpr float kSlack = 0.01F;
    const Vec2 pitch = cell + spacing;
    // The last column needs no spacing after it, so one spacing is added back. Cells of 100 with a
    // spacing of 10 in a width of 320 give 330 / 110 = 3 columns.
    const float room = GetObject().Size().x - padding.left - padding.right + spacing.x + kSlack;
    // At least one column, however narrow the object; the division by `perRow` below relies on it.
    const int perRow = columns > 0 ? columns : std::max(1, ToInt(Ratio(room, pitch.x)));

    int index = 0;
    // An empty grid keeps this value, so its fitted height is just the padding.
    float bottom = padding.top;
    for (Object* child : ActiveChildren(GetObject())) {
        // With three in a row, index 4 lands in column 1 of row 1, both counted from 0.
        const Vec2 corner =
            Vec2(padding.left, padding.top) + pitch * Vec2(index % perRow, index / perRow);
        PinAcross(*child, corner.x, cell.x);
        PinDown(*child, corner.y, cell.y);
        bottom = corner.y + cell.y;
        ++index;
    }
    if (fitsContent) {
        GetObject().SetHeight(bottom + padding.bottom);
    }
}

} // namespace Engine
