/*
 * Plays one step of the solo battle across the units. deltaAnalyze first lets each unit note its
 * own part in EfList, then starts the actor's routine; EndFirstAction or LandOnAll later calls
 * PlaySelect, with those notes ready. A step's end is timed by callSpliceDelta, so that a late
 * timer does not end its successor.
 */
#include "battle/solo/field/SoloActionSpliter.h"

#include "battle/common/AffectList.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/screen/SoloBtnReceiver.h"
#include "battle/solo/screen/SoloMain.h"
#include "foundation/sound/Cue.h"

#include <algorithm>

void SoloActionSpliter::deltaAnalyze(const JsonObject& step)
{
    // The notes are all taken before the action starts, because its blow has the other units
    // react.
    for (const Ref<SoloActionSpliter>& unit : MainClass->formation.Units()) {
        unit->MyPlayList(step);
    }
    Start(actionExe(step));
}

void SoloActionSpliter::MyPlayList(const JsonObject& step)
{
    const auto isMe = [this](const JsonObject& entry) {
        return entry.Get("uid").AsText() == myUID;
    };
    // Clears the last step's marks. attackDamage is not reset, so it counts only while isAttacked
    // is set.
    EfList.AllReset();
    for (const JsonObject& hit : step.GetArray("attacked_user_list").Objects()) {
        if (isMe(hit)) {
            attackDamage = hit.GetInt("damage");
            EfList.isAttacked = true;
            EfList.isKill = hit.GetBoolean("is_kill");
        }
    }
    EfList.isDebuffed =
        std::ranges::any_of(AffectListGenerate(step.GetObject("debuff_user_list")), isMe);
    EfList.isBuffed =
        std::ranges::any_of(AffectListGenerate(step.GetObject("buff_user_list")), isMe);
    EfList.isRecovered = std::ranges::any_of(step.GetArray("recovered_user_list").Objects(), isMe);
}

void SoloActionSpliter::EndFirstAction()
{
    for (const Ref<SoloActionSpliter>& unit : MainClass->formation.Units()) {
        // The actor is left out by identity; LandOnAll adds it last.
        if (unit.Get() != this) {
            unit->PlaySelect();
        }
    }
}

void SoloActionSpliter::LandOnAll()
{
    EndFirstAction();
    PlaySelect();
}

void SoloActionSpliter::callSpliceDelta(Seconds wait)
{
    // Only the step that plays now; one that starts meanwhile has its own end.
    const std::size_t step = MainClass->AllData->steps.Playing();
    // If step 4 asks for its end and step 5 is playing when the wait is over, nothing happens. A 0
    // read at the start ends nothing either.
    After(wait, [this, step] {
        if (step != 0 && MainClass->AllData->steps.Playing() == step) {
            MainClass->AllData->spliceDelta();
        }
    });
}

void SoloActionSpliter::afterCare()
{
    MainClass->afterCare();
}

JsonObject SoloActionSpliter::MemberOn(std::string_view side) const
{
    return SoloFormation::MembersOf(MainClass->AllData->context, side).GetObject(myUID);
}

Animator& SoloActionSpliter::Clips() const
{
    return *GetObject().Get<Animator>();
}

void SoloActionSpliter::ShowHp(double length) const
{
    // Only the width is scaled, so 0.5 shows half a bar.
    GetObject().FindChild("HP/HPbarPosition/hp_bar")->SetScale({length, 1});
}

void SoloActionSpliter::WriteStatus(std::string_view label, std::string text) const
{
    Status->FindDescendant(label)->Get<Label>()->SetText(std::move(text));
}

void SoloActionSpliter::ShowDamage() const
{
    damageScore->Play("damage_jump", 0);
    damageScore->GetObject()
        .FindChild("damage_score")
        ->Get<Label>()
        ->SetText(std::to_string(attackDamage));
    Lumbra::Cue::PlaySE("SE_GVG_SKILL_02");
}

void SoloActionSpliter::popupMessage(const JsonObject& step, Seconds delay)
{
    // The step is copied, as the delay outlasts the caller's reference.
    After(delay, [this, step] { MainClass->uiManager->MessageOpen(step.GetString("message")); });
}
