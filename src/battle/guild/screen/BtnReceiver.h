#pragma once

#include "battle/common/screen/OlderScreen.h"
#include "battle/guild/screen/UIBtnObjects.h"

/// The guild battle's older screen. It has the current one's commands, cards and arts, but fits the
/// screen as a duel does, and its status boxes follow the fighters. No scene carries it at present.
class BtnReceiver : public UIBtnObjects {
public:
    void AttackPush(bool isVanguard) override;
    /// Fades the boxes out or in; they stay active.
    void ToggleStatusScreen() const;
    /// Also lifts each box to the height of its fighter.
    void MessageOpen(const std::string& message) override;

    OlderScreen older;
    Ref<Object> UICameraObject;
    Ref<Object> MainCameraObject;

private:
    void OnStart() override { older.SetUp(); }
    void FollowFighters(const OlderScreen::Boxes& boxes, const OlderScreen::Boxes& slots) const;
};
