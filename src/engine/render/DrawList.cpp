/*
 * Collects quads as shapes and, in Finish, gathers the shapes into batches that become one draw
 * call each. Vertices stay in the order they were added; only the indices are regrouped, which
 * lets a later shape be drawn by an earlier call. A frame goes through Clear, then BeginShape and
 * AddQuad, then Finish.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

inline namespace Engine {
namespace {

/// How many shapes one may overtake to reach an earlier call; it keeps the search linear.
constexpr std::size_t kMaxOvertaken = 256;
constexpr std::uint32_t kQuadCorners = 4;
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

Rect Around(const Rect& first, const Rect& second)
{
    const Vec2 min(std::min(first.x, second.x), std::min(first.y, second.y));
    const Vec2 max(std::max(first.Max().x, second.Max().x),
                   std::max(first.Max().y, second.Max().y));
    return {min, max - min};
}

bool Overlap(const Rect& first, const Rect& second)
{
    // The comparisons are strict, so rectangles that merely share an edge do not overlap and
    // neighbouring tiles can still be batched.
    return first.x < second.x + second.width && second.x < first.x + first.width &&
           first.y < second.y + second.height && second.y < first.y + first.height;
}

} // namespace

void DrawList::Clear()
{
    shapes_.clear();
    shapeOpen_ = false;
    vertices_.clear();
    indices_.clear();
    calls_.clear();
}

void DrawList::AddQuad(const DrawState& state, const std::array<Vertex, 4>& corners)
{
    Rect bounds(corners[0].position, {});
    for (const Vertex& corner : corners) {
        bounds = Around(bounds, {corner.position, {}});
    }
    if (bounds.Empty() || !Overlap(bounds, state.clip)) {
        return;
    }
    // A change of state opens a new shape even without BeginShape, because a shape has one state
    // and one unbroken run of vertices.
    if (!shapeOpen_ || shapes_.back().state != state) {
        shapes_.push_back({state, bounds, static_cast<std::uint32_t>(vertices_.size())});
        shapeOpen_ = true;
    }
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    Shape& shape = shapes_.back();
    shape.bounds = Around(shape.bounds, bounds);
    shape.endVertex = static_cast<std::uint32_t>(vertices_.size());
}

DrawList::Batch* DrawList::FindBatchFor(const Shape& shape, std::vector<Batch>& batches)
{
    const auto isUnder = [&](const Shape* other) { return Overlap(other->bounds, shape.bounds); };
    std::size_t overtaken = 0;
    // Looks back from the latest batch. For shapes A, B, C where A and C share a state, C joins A
    // unless it overlaps B; then it needs a batch of its own to stay on top.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        // Overlap inside the matching batch does not matter, since the shape is appended and drawn
        // last there.
        if (batch->front()->state == shape.state) {
            return &*batch;
        }
        overtaken += batch->size();
        if (overtaken > kMaxOvertaken || std::ranges::any_of(*batch, isUnder)) {
            break;
        }
    }
    return nullptr;
}

void DrawList::Finish()
{
    std::vector<Batch> batches;
    for (const Shape& shape : shapes_) {
        Batch* batch = FindBatchFor(shape, batches);
        (batch ? *batch : batches.emplace_back()).push_back(&shape);
    }
    for (const Batch& batch : batches) {
        const auto first = static_cast<std::uint32_t>(indices_.size());
        for (const Shape* shape : batch) {
            // A quad that starts at vertex 4 yields the indices 4, 5, 6, 4, 6, 7.
            for (auto quad = shape->firstVertex; quad < shape->endVertex; quad += kQuadCorners) {
                for (const std::uint32_t corner : kQuadIndices) {
                    indices_.push_back(quad + corner);
                }
            }
        }
        calls_.push_back(
            {batch.front()->state, first, static_cast<std::uint32_t>(indices_.size()) - first});
    }
    // The batches point into shapes_, so it must stay untouched until the indices are written.
    shapes_.clear();
    shapeOpen_ = false;
}

} // namespace Engine
