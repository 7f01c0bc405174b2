/*
 * Carries one slot of the enemy side from empty to filled and back. Place builds the model and
 * lays out the controls, Initialize then reads the member's record, and Clear empties the slot
 * again; Place has to come first because Perform plays nothing without a model. Refresh keeps the
 * points, and Reaction turns an action's lists into a state, sounds and a damage number. Perform
 * also notes when its state ends, so that the manager can ask IsPlayAction before it puts a
 * falling enemy down.
 */
#include "battle/raid/enemy/GvcEnemy.h"

#include "engine/core/Time.h"
#include "engine/data/Text.h"
#include "engine/render/Groups.h"
#include "engine/scene/Object.h"
#include "foundation/sound/Cue.h"

#include <fmt/format.h>

namespace {

// A marker at (1, 0.5) puts the damage number at (1, 0.4).
constexpr Vec2 kDamageBelowMarker{0, -0.1};

Vec2 PositionIn(const JsonObject& entry)
{
    const JsonObject position = entry.GetObject("position");
    return {position.GetFloat("x"), position.GetFloat("y")};
}

} // namespace

void GvcEnemy::Place(const Template& build, const JsonObject& layout)
{
    const JsonObject character = layout.GetObject("character");
    SetActive(true);
    GetObject().SetPosition(PositionIn(character));
    Object& model = GetObject().AddChild("Model", build);
    model.GetOrAdd<SortingGroup>().order = character.GetInt("order");
    EnemyAnimator = model.Get<Animator>();
    // Perform leaves its own speed on the animator, so the standby speed is set again each time
    // this state is entered.
    EnemyAnimator->OnEnter(fmt::format("{}Standby", statePrefix), *this, &GvcEnemy::OnStandby);
    SpeedForStandby = character.GetFloat("standby_speed", 1);

    const JsonObject target = layout.GetObject("target");
    const JsonObject size = target.GetObject("button_rect");
    const Vec2 marker = PositionIn(target);
    // The marker is placed but not shown here: which enemy bears it is for the manager to choose.
    TargetObject->SetPosition(marker);
    TargetSelectButton->SetActive(true);
    TargetSelectButton->GetObject().SetPosition(marker);
    TargetSelectButton->GetObject().SetSize({size.GetFloat("width"), size.GetFloat("height")});
    DamageAnimator->GetObject().SetPosition(marker + kDamageBelowMarker);
    EnemyStatus->SetActive(true);
    EnemyStatus->SetPosition(PositionIn(layout.GetObject("status")));
}

void GvcEnemy::Initialize(const JsonObject& member)
{
    const JsonObject data = member.GetObject("enemy_data");
    Rank = member.GetObject("gvc_enemy_data").GetInt("member_rank");
    Name = data.GetString("enemy_name");
    textName->SetText(Name);
    SetAttribute(data.GetInt("attribute"));
    Refresh(member);
    // IsAlive is set from the points only here. A later Refresh can bring CurrentHp to 0 and leave
    // IsAlive true, until Dead runs.
    IsAlive = CurrentHp > 0;
    if (!IsAlive) {
        Dead();
    } else if (member.GetBoolean("is_angry")) {
        // Anger ignores an enemy that is not alive, so IsAlive has to be set before this call.
        Anger(0s);
    }
}

void GvcEnemy::Clear()
{
    if (EnemyAnimator) {
        EnemyAnimator->GetObject().DestroyNow();
    }
    // A timer left running would call ShowAnger on the emptied slot.
    angering.Cancel();
    IsAlive = IsAnger = false;
    Rank = 0;
    seSetting = {};
    actionEnd = {};
    HideTarget();
    EnemyStatus->SetActive(false);
    SetActive(false);
}

bool GvcEnemy::IsPlayAction() const
{
    return Time::Now() < actionEnd;
}

void GvcEnemy::Refresh(const JsonObject& member)
{
    const JsonObject state = member.GetObject("gvc_enemy_data");
    SetHp(state.GetNumberForLong("hp"), state.GetNumberForLong("hp_max"));
}

void GvcEnemy::SetHp(std::int64_t current, std::int64_t max)
{
    CurrentHp = current;
    MaxHp = max;
    textHp->SetText(Grouped(current));
}

void GvcEnemy::Dead()
{
    AngerCools();
    IsAlive = false;
    HideTarget();
}

void GvcEnemy::Anger(Seconds delay)
{
    if (IsAlive) {
        // The flag goes up before the timer ends, so a refresh during the delay does not start the
        // anger a second time.
        IsAnger = true;
        angering = After(delay, [this] { ShowAnger(); });
    }
}

void GvcEnemy::AngerCools()
{
    angering.Cancel();
    IsAnger = false;
}

void GvcEnemy::Reaction(const JsonObject& action)
{
    // The lists are keyed by rank as text: the enemy of rank 3 reads the entry "3".
    const auto entryIn = [&](std::string_view list) {
        return action.GetObject(list).GetObject(std::to_string(Rank));
    };
    // A member's uid can be an enemy's rank, so the lists that both sides share mark the enemies.
    const JsonObject hit = entryIn("attacked_user_list");
    const bool isHit = hit.GetBoolean("is_enemy");
    const std::int64_t damage = isHit ? ToInt64(hit.GetNumber("damage")) : 0;
    // The first case that fits wins, and a kill comes before all others. The mark goes at once, so
    // the manager can choose another target while this one still falls.
    if (isHit && hit.GetBoolean("is_kill")) {
        HideTarget();
        AngerCools();
        Start(Down());
    } else if (entryIn("recovered_user_list").GetBoolean("is_enemy")) {
        Recovery();
        return;
    } else if (entryIn("buff_enemy_list")) {
        Perform("Buff", "buff");
        return;
    } else if (entryIn("debuff_enemy_list")) {
        Perform("Debuff", "debuff");
    } else if (isHit) {
        Perform("Damage", "damage");
        // A plain hit shows its number even when it is 0; a fall or a debuff goes on to the check
        // below, which wants more than 0. Recovery and a buff show none.
        ShowDamage(damage);
        return;
    }
    if (damage > 0) {
        ShowDamage(damage);
    }
}

bool GvcEnemy::HasSideEffect(const JsonObject& action)
{
    // The presence of the key is enough; an empty list counts too.
    return action.ContainsKey("buff_enemy_list") || action.ContainsKey("debuff_user_list") ||
           action.ContainsKey("recovered_user_list");
}

void GvcEnemy::Perform(std::string_view state, std::string_view sound, double speed,
                       double progress)
{
    if (EnemyAnimator) {
        EnemyAnimator->speed = speed;
        EnemyAnimator->Play(fmt::format("{}{}", statePrefix, state), progress);
        actionEnd = Time::Now() + EnemyAnimator->StateLength();
        playSe(sound);
    }
}

void GvcEnemy::HideTarget() const
{
    TargetObject->SetActive(false);
    TargetSelectButton->SetActive(false);
}

void GvcEnemy::OnStandby()
{
    // A standby speed of 1.5 becomes 3 in anger. The change is seen when standby is next entered,
    // not when the anger begins.
    EnemyAnimator->speed = IsAnger ? SpeedForStandby * 2 : SpeedForStandby;
}

void GvcEnemy::playSe(std::string_view key)
{
    // An entry may be one object or a list of them; a single one is wrapped so that one loop
    // serves both.
    const JsonValue entry = seSetting.Get(key);
    for (const JsonObject& item :
         (entry.IsObject() ? JsonArray{entry} : entry.AsArray()).Objects()) {
        // The closure owns the cue's name, since a delayed call runs after the loop's item is
        // gone.
        const auto play = [cue = item.GetString("name")] { Lumbra::Cue::PlaySE(cue); };
        if (const Seconds delay(item.GetFloat("delay_seconds")); delay > 0s) {
            After(delay, play);
        } else {
            play();
        }
    }
}

void GvcEnemy::ShowDamage(std::int64_t damage) const
{
    DamageAnimator->GetObject().GetBelow<Label>()->SetText(std::to_string(damage));
    DamageAnimator->Play("damage_jump", 0);
}
