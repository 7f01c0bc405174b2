/*
 * Brings one cell of a picture grid into sight by moving the container that holds them all. A
 * flick or an arrow button first changes the cell in imgMap and then sets a state in which
 * OnUpdate calls MoveObject each frame. That loads the target's picture if it is missing, steps
 * towards it once it is there, and ends in Arrive, which releases the other pictures and goes back
 * to Idle. Until the home picture has shown, OnUpdate neither reads the pointer nor moves
 * anything.
 */
#include "foundation/presentation/ScrollViewManager.h"

#include "engine/core/Services.h"
#include "engine/ui/Input.h"
#include "foundation/content/BackImageLoader.h"

#include <algorithm>
#include <cmath>

namespace {

/// The most that the container moves in a frame.
constexpr Vec2 kStep{60, 100};

struct CellStep {
    int column;
    int row;
};

CellStep StepOf(ScrollViewManager::flick direction)
{
    // The entries follow the order of the flick enum, which is the index. Rows count from the top,
    // so up is -1.
    constexpr CellStep kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, 0}};
    return kSteps[static_cast<int>(direction)];
}

bool HasPicture(const Object& tile)
{
    return tile.Get<Image>()->GetSprite() != nullptr;
}

Vec2 Whole(Vec2 position)
{
    return {std::nearbyint(position.x), std::nearbyint(position.y)};
}

} // namespace

void ScrollViewManager::ImageMap::SetPositionNum() const
{
    imageMapIcon->SetAnchoredPosition({mapPositionX.at(numX), mapPositionY.at(numY)});
}

void ScrollViewManager::DownButton(flick direction)
{
    if (state != State::ArrowMove) {
        touchFlick = direction;
        isButton = true;
    }
}

void ScrollViewManager::UpButton()
{
    if (isButton && state != State::ArrowMove) {
        isButton = false;
        ObjectEnabled(false);
        MapPositionCount();
        state = State::ArrowMove;
    }
}

// Adding the grid's size keeps the remainder from going negative: undoing a step right from column
// 0 gives (0 - 1 + 8) % 8 = 7.
void ScrollViewManager::ReturnMapPositionCount()
{
    imgMap.numX = (imgMap.numX - StepOf(touchFlick).column + kColumns) % kColumns;
    imgMap.numY = (imgMap.numY - StepOf(touchFlick).row + kRows) % kRows;
}

void ScrollViewManager::OnStart()
{
    imgMap.SetPositionNum();
    Tile(0, kHomeRow).Get<BackImageLoader>()->Load();
}

void ScrollViewManager::OnUpdate()
{
    if (!isStart) {
        if (!HasPicture(Tile(0, kHomeRow))) {
            return;
        }
        ShowHints(true);
        isStart = true;
    }
    if (!isButton && (state == State::Idle || state == State::Pressed || state == State::Flicked)) {
        TouchPosition();
    }
    if (state == State::Settling || state == State::ArrowMove) {
        MoveObject();
    }
}

Object& ScrollViewManager::Tile(int column, int row) const
{
    const std::array rows{&imgObjListTop, &imgObjListCenter, &imgObjListBottom};
    return *rows.at(row)->at(column);
}

void ScrollViewManager::TouchPosition()
{
    const Input& input = Service<Input>();
    // Travel runs from the pointer back to the press, so dragging left asks for the cell on the
    // right: from x 300 to 250 it is 50, above the 30 needed.
    const Vec2 travel = pressPosition - input.PointerPosition();
    const Vec2 extent(std::abs(travel.x), std::abs(travel.y));
    if (input.TouchBegan()) {
        pressPosition = input.PointerPosition();
        ObjectEnabled(false);
        state = State::Pressed;
    } else if (input.TouchEnded()) {
        // The cell changed when the flick was recognised, but the container waits for this
        // release. After a mere tap the touch areas come back at once; after a flick, Arrive
        // brings them back.
        state = state == State::Flicked ? State::Settling : State::Idle;
        ObjectEnabled(state == State::Idle);
    } else if (state == State::Pressed && std::max(extent.x, extent.y) > FLICK_DISTANCE &&
               extent.x != extent.y) {
        if (extent.x < extent.y) {
            touchFlick = travel.y > 0 ? flick::up : flick::down;
        } else {
            touchFlick = travel.x > 0 ? flick::right : flick::left;
        }
        MapPositionCount();
        state = State::Flicked;
    }
}

// At the grid's edge the cell stays the same, and a container already standing there arrives
// without moving.
void ScrollViewManager::MapPositionCount()
{
    imgMap.numX = std::clamp(imgMap.numX + StepOf(touchFlick).column, 0, kColumns - 1);
    imgMap.numY = std::clamp(imgMap.numY + StepOf(touchFlick).row, 0, kRows - 1);
}

void ScrollViewManager::MoveObject()
{
    const Vec2 position = Whole(scrollContents->Position());
    const Vec2 target(scrollPositionX.at(imgMap.numX), scrollPositionY.at(imgMap.numY));
    // Both ends are rounded, so the difference can reach exactly zero. A distance of 130 across
    // takes steps of 60, 60 and 10.
    const Vec2 left = Whole(target) - position;
    const Object& tile = Tile(imgMap.numX, imgMap.numY);
    if (left == Vec2{}) {
        scrollContents->SetPosition(position);
        Arrive();
    } else if (HasPicture(tile)) {
        const Vec2 step(std::clamp(left.x, -kStep.x, kStep.x),
                        std::clamp(left.y, -kStep.y, kStep.y));
        // The container moves only while the target has its picture, so an empty tile is not
        // scrolled into sight.
        scrollContents->SetPosition(position + step);
    } else if (const auto loader = tile.Get<BackImageLoader>(); !loader->IsLoading()) {
        // While the picture is missing this is reached each frame, and the loading test keeps a
        // running load from being asked for again. A load that ended without a picture is
        // repeated.
        loader->Load();
    }
}

void ScrollViewManager::Arrive()
{
    hideOtherImages();
    ObjectEnabled(true);
    imgMap.SetPositionNum();
    ShowHints(imgMap.numX == 0 && imgMap.numY == kHomeRow);
    // With no direction left, an arrow released after this adds a step of (0, 0).
    touchFlick = flick::no;
    state = State::Idle;
}

void ScrollViewManager::ObjectEnabled(bool on) const
{
    // The order is that of touchImage, up, down, right, left, and not that of the flick enum. At
    // column 0 of the home row only the left area is off.
    const bool leadsSomewhere[] = {imgMap.numY > 0, imgMap.numY < kRows - 1,
                                   imgMap.numX < kColumns - 1, imgMap.numX > 0};
    for (std::size_t i = 0; i < touchImage.size(); ++i) {
        touchImage[i]->SetEnabled(on && leadsSomewhere[i]);
    }
}

void ScrollViewManager::ShowHints(bool shown) const
{
    for (const Ref<Object>& hint : arrorBtnImg) {
        hint->SetActive(shown);
    }
}

void ScrollViewManager::hideOtherImages() const
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (column != imgMap.numX || row != imgMap.numY) {
                Tile(column, row).Get<BackImageLoader>()->Release();
            }
        }
    }
}
