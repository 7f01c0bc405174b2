#include "battle/solo/field/SoloActionSpliter.h"

#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/screen/SoloBtnReceiver.h"
#include "battle/solo/screen/SoloMain.h"
#include "foundation/sound/Cue.h"

#include <algorithm>

void SoloActionSpliter::deltaAnalyze(const JsonObject& step)
{
    for (const Ref<SoloActionSpliter>& unit : MainClass->formation.Units()) {
        unit->MyPlayList(step);
    }
    Start(actionExe(step));
}

void SoloActionSpliter::MyPlayList(const JsonObject& step)
{
    const auto isMe = [this](const JsonValue& entry) {
        return entry.AsObject().Get("uid").AsText() == myUID;
    };
    EfList.AllReset();
    for (const JsonValue& hit : step.GetArray("attacked_user_list")) {
        if (isMe(hit)) {
            attackDamage = hit.AsObject().GetInt("damage");
            EfList.isAttacked = true;
            EfList.isKill = hit.AsObject().GetBoolean("is_kill");
        }
    }
    EfList.isDebuffed =
        std::ranges::any_of(step.GetObject("debuff_user_list"), isMe, &JsonMember::value);
    EfList.isBuffed =
        std::ranges::any_of(step.GetObject("buff_user_list"), isMe, &JsonMember::value);
    EfList.isRecovered = std::ranges::any_of(step.GetArray("recovered_user_list"), isMe);
}

void SoloActionSpliter::EndFirstAction()
{
    for (const Ref<SoloActionSpliter>& unit : MainClass->formation.Units()) {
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
    After(delay, [this, step] { MainClass->uiManager->MessageOpen(step.GetString("message")); });
}
