#pragma once

#include "battle/common/screen/BattleScreen.h"

#include <array>

inline namespace Engine {
class Canvas;
}
class PVJsonHolder;

/// The duel's screen.
class PVBtnReceiver : public BattleScreen {
public:
    /// One side's status boxes, by slot.
    using Boxes = std::array<Ref<Object>, 5>;

    /// Both rows attack alike, by the context's siege mode.
    void AttackPush(bool isVanguard) override;
    void ownRecover() override;
    void chatOn() const;
    void logOn() const;
    void omikujiOn() const;
    void notifyToMember() const;
    void setReload();
    void switchStatusScreen() const { StatusScreen->SetActive(!StatusScreen->IsActive()); }

    /// Places the boxes over the fighters, who stand otherwise in a row of three.
    void NormalModeStatusSet(int lhsNum, int rhsNum) const;

    Ref<PVJsonHolder> Connector;
    std::vector<Ref<Canvas>> canvases;
    ScoreBoard score;
    Ref<Object> StatusScreen;
    Boxes leftBoxes;
    Boxes rightBoxes;
    Ref<Button> NotifyBtn;
    Ref<Button> ReloadBtn;
    Ref<Object> ChatPanel;
    Ref<Object> LogPanel;
    /// A duel has either the fortune button or the note that skill points come back by themselves.
    Ref<Object> OmikujiOnBtn;
    Ref<Object> spRecoverNote;

private:
    void OnStart() override;
    double TimeLimit() override;
    void OnMessageClosed() override;
};
