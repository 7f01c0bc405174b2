#pragma once

#include "engine/render/Drawable.h"
#include "foundation/content/TextureLoader.h"
#include "slot/stage/FusumaMirokaControl.h"

/// The scenery that scrolls behind the characters, and its change behind sliding doors.
class SlotBgControll : public Component {
public:
    using Loader = Ref<SingleCampaign::TextureLoader>;

    /// Shows that picture of the server's when it has arrived.
    void SetBackground(std::string fileName, Loader loader);
    /// Plays a spin's "background_change". Ends as the doors begin to open.
    Routine BgChangeInstance(JsonObject change, Loader loader);
    void PlayBgm(const std::string& cue);
    /// Switches the scrolling on or off, and with a step also sets the step.
    void Move(bool isMove) { m_bMove = isMove; }
    void Move(bool isMove, float speed)
    {
        m_bMove = isMove;
        m_fSpeed = speed;
    }

    bool m_bMove = true;
    /// Leftwards, a frame.
    float m_fSpeed = 0;
    /// The width after which the scenery repeats.
    float m_fOffset = 0;
    Ref<Object> m_goRoot;
    std::vector<Ref<Drawable>> backgroundPieces;
    Ref<Animator> m_animFusuma;
    std::vector<SpritePtr> m_sprFusumaArr;
    std::vector<Ref<Drawable>> m_rendFusumaArr;
    Ref<FusumaMirokaControl> m_fusumaMiroka;

private:
    void OnUpdate() override;
    Routine LoadBackground(std::string fileName, Loader loader);
    Task<SpritePtr> DoorDesignOf(JsonObject change, Loader loader);

    std::string m_strBgmName;
    RoutineHandle backgroundLoad;
};
