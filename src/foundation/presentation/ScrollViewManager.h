#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <array>

/// Shows a grid of large pictures a cell at a time, moving by flicks or arrow buttons. Only the
/// picture in sight stays loaded.
class ScrollViewManager : public Component {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 3;
    static constexpr int kHomeRow = 1;
    /// In screen pixels.
    static constexpr float FLICK_DISTANCE = 30;

    enum class flick { up, right, down, left, no };

    /// The current cell, and the marker that shows it on a small map.
    struct ImageMap {
        void SetPositionNum() const;

        std::array<float, kColumns> mapPositionX{};
        std::array<float, kRows> mapPositionY{};
        Ref<Object> imageMapIcon;
        int numX = 0;
        int numY = kHomeRow;
    };

    /// Each has an Image and a BackImageLoader.
    using TileRow = std::array<Ref<Object>, kColumns>;

    /// An arrow button was pressed, or released. Both are ignored while an arrow's move runs. A
    /// flick that is settling goes on meanwhile; a release before it has arrived moves on from the
    /// flick's cell, and one after it moves nothing. An arrow pressed before the first picture
    /// shows moves once it does.
    void DownButton(flick direction);
    void UpButton();

    void OnClickButtonTopDown() { DownButton(flick::up); }
    void OnClickButtonRightDown() { DownButton(flick::right); }
    void OnClickButtonBottomDown() { DownButton(flick::down); }
    void OnClickButtonLeftDown() { DownButton(flick::left); }

    /// Undoes a cell step in the present direction, wrapping round the grid.
    void ReturnMapPositionCount();

    Ref<Object> scrollContents;
    TileRow imgObjListTop;
    TileRow imgObjListCenter;
    TileRow imgObjListBottom;
    /// The touch areas: up, down, right, left.
    std::array<Ref<Image>, 4> touchImage;
    /// Where the container stands for each column and row.
    std::array<float, kColumns> scrollPositionX{};
    std::array<float, kRows> scrollPositionY{};
    ImageMap imgMap;
    /// The arrow hints, shown at the home cell only.
    std::vector<Ref<Object>> arrorBtnImg;

private:
    enum class State { Idle, Pressed, Flicked, Settling, ArrowMove };

    void OnCreate() override { ObjectEnabled(true); }
    void OnStart() override;
    void OnUpdate() override;

    Object& Tile(int column, int row) const;
    void TouchPosition();
    void MapPositionCount();
    void MoveObject();
    void Arrive();
    void ObjectEnabled(bool on) const;
    void ShowHints(bool shown) const;
    void hideOtherImages() const;

    State state = State::Idle;
    /// The first picture has shown.
    bool isStart = false;
    /// An arrow is held, so the pointer is not read.
    bool isButton = false;
    flick touchFlick = flick::no;
    Vec2 pressPosition;
};
