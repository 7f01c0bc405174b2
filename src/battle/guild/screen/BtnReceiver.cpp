/*
 * Adapts the current screen's commands to the older layout: a vanguard's attack goes to a marked
 * solo link if there is one, and an opened message also moves the status boxes to their fighters.
 */
#include "battle/guild/screen/BtnReceiver.h"

#include "battle/common/link/ISoloLink.h"
#include "battle/common/screen/ScreenSounds.h"
#include "battle/guild/screen/Main.h"
#include "engine/render/Groups.h"

namespace {

// The toggle compares alpha with exactly this value, so any other alpha counts as shown and is
// faded out.
constexpr float kUnseen = 0.001F;
/// How far over its fighter each slot's box stands, in world units.
constexpr std::array kBoxHeights{0.12, 0.1, 0.14, 0.12, 0.12};

} // namespace

void BtnReceiver::AttackPush(bool isVanguard)
{
    if (const auto solo = ISoloLink::IfMarked(); solo && isVanguard) {
        PlayTapSound();
        solo->AttackActionReceiver();
    } else {
        UIBtnObjects::AttackPush(isVanguard);
    }
}

void BtnReceiver::ToggleStatusScreen() const
{
    float& alpha = older.StatusScreen->GetOrAdd<AlphaGroup>().alpha;
    alpha = alpha == kUnseen ? 1 : kUnseen;
}

void BtnReceiver::MessageOpen(const std::string& message)
{
    UIBtnObjects::MessageOpen(message);
    FollowFighters(older.leftBoxes, MainInstance->lhsList);
    FollowFighters(older.rightBoxes, MainInstance->rhsList);
}

void BtnReceiver::FollowFighters(const OlderScreen::Boxes& boxes,
                                 const OlderScreen::Boxes& slots) const
{
    const Vec2 betweenCameras = UICameraObject->WorldPosition() - MainCameraObject->WorldPosition();
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        // A slot without a "Job" figure leaves its box where it is.
        if (const Ref<Object> figure = slots[index]->FindDescendant("Job")) {
            // In slot 0 a figure at height 0.5 gives 0.62, before the cameras' difference is
            // added.
            const Vec2 overhead{boxes[index]->WorldPosition().x,
                                figure->WorldPosition().y + kBoxHeights[index]};
            boxes[index]->SetWorldPosition(overhead + betweenCameras);
        }
    }
}
