/*
 * Declares the duel's screen, which passes presses to the link and holds the widgets that
 * DuelScene builds and PVMain updates.
 */
#pragma once

#include "battle/common/screen/BattleScreen.h"
#include "battle/common/screen/OlderScreen.h"

class PVJsonHolder;

/// The duel's screen.
class PVBtnReceiver : public BattleScreen {
public:
    /// Both rows attack alike, by the context's siege mode.
    void AttackPush(bool isVanguard) override;
    void ownRecover() override;
    void deadRecover() const;
    void cannonPush() const;
    void chatOn() const;
    void logOn() const;
    void omikujiOn() const;
    void notifyToMember() const;
    void setReload();
    void switchStatusScreen() const;

    // BuildDuel sets this before the scene's buttons are built; the handlers use it without a
    // check.
    Ref<PVJsonHolder> Connector;
    OlderScreen older;
    ScoreBoard score;
    // Shown while the context's "notification" is true and no call is awaited.
    Ref<Button> NotifyBtn;
    Ref<Button> ReloadBtn;
    Ref<Object> ChatPanel;
    Ref<Object> LogPanel;

private:
    void OnStart() override { older.SetUp(); }
    double TimeLimit() override;
    void OnMessageClosed() override;
};
