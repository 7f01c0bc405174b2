/*
 * Shows the state of a boss-side unit and plays its attack, its wince and its death. MyState only
 * notes that HP has reached 0; the death itself waits for rhsDeadOrAlive or for a killing blow in
 * PlaySelect. Once Die has set isDead, nothing here clears it, and state updates and attack clips
 * are skipped.
 */
#include "battle/solo/field/SoloMonster.h"

#include "battle/solo/field/PlayNextAnimation.h"
#include "battle/solo/screen/SoloBtnReceiver.h"
#include "battle/solo/screen/SoloMain.h"

bool SoloMonster::TakesStep(const JsonObject& step) const
{
    // The uid alone does not settle it: a step with guild_data_id "1" is refused even if its uid
    // matches.
    return step.GetString("guild_data_id") != "1" && step.GetString("uid") == myUID;
}

void SoloMonster::MyState()
{
    const JsonObject entry = MemberOn("rhs");
    if (!entry || isDead) {
        return;
    }
    const SolParam member = SolParam::Read(entry, kMemberKeys);
    isOutOfHp = member.hp == 0;
    WriteStatus("PName", member.name);
    // At half HP this passes on 0.5 * 3.3 = 1.65 for the boss and 0.5 * 1 = 0.5 for an enemy.
    ShowHp(Clamp01(Ratio(member.hp, member.hpMax)) * kind.barLength);
    turnCountObject->GetBelow<Label>()->SetText(
        entry.GetObject(kMemberKeys.state).Get("remaining_turn").AsText());
    const double barY = GetObject().FindChild("HP/HPbarPosition")->WorldPosition().y;
    turnCountObject->SetWorldPosition(
        {turnCountObject->WorldPosition().x, barY + kind.counterLift});
}

void SoloMonster::rhsDeadOrAlive()
{
    if (isOutOfHp) {
        Vanish();
    }
}

void SoloMonster::Vanish()
{
    if (!isDead) {
        Die(kind.vanished);
    }
}

Routine SoloMonster::actionExe(JsonObject step)
{
    co_await NextFrame();
    MainClass->uiManager->BtnDisable();
    popupMessage(step, kMessageDelay);
    if (!isDead) {
        Clips().Play(kind.attack, 0);
    }
}

void SoloMonster::PlaySelect()
{
    MyState();
    // The exchange clears the flag as it reads it, so a blow is shown once. Without a blow, only a
    // death that MyState noted is left to play.
    if (!std::exchange(EfList.isAttacked, false)) {
        rhsDeadOrAlive();
        return;
    }
    ShowDamage();
    if (std::exchange(EfList.isKill, false)) {
        Die(kind.killed);
        // Only a blow that was seen takes the box away, marks the boss for a death that follows
        // its next wince, and leaves the battle behind. One that a refresh finds fallen waits for
        // the win to do the last.
        Status->SetActive(false);
        if (const Ref<PlayNextAnimation> boss = GetObject().Get<PlayNextAnimation>()) {
            boss->boss_dead = true;
            MainClass->uiManager->SeeTheEnd();
        }
    } else if (!isDead) {
        Clips().Play(kind.damaged, 0);
    }
}

void SoloMonster::Die(const char* state)
{
    isDead = true;
    Clips().Play(state);
    GetObject().FindChild("HP")->SetActive(false);
    turnCountObject->SetActive(false);
    if (GetObject().Get<PlayNextAnimation>()) {
        MainClass->formation.bossEffect->SetActive(false);
    }
}
