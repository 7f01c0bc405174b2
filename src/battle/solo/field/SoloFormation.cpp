/*
 * Places the units of both sides in their slots and keeps the lists in which they are looked up
 * later. vangurardSet builds the first line-up from the context, updateAssistState adds soldiers
 * who are not yet on the field, and both end in Enlist, which ties a unit to its member and has it
 * show its state. Soldiers fill the slots by arrival, while a monster's slot follows its place in
 * the filtered row.
 */
#include "battle/solo/field/SoloFormation.h"

#include "battle/common/FighterLayout.h"
#include "battle/common/field/SolderLoad.h"
#include "battle/solo/field/ReSkinAnimation.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/screen/SoloMain.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace {

constexpr Vec2 kLargeBossBar{0.3, 0.71};

// Keeps the order that ReadSide gives, drops the rear, and leaves out front-line members beyond
// the last slot.
std::vector<SolParam> vanguardSort(const JsonObject& context, std::string_view side)
{
    std::vector<SolParam> row =
        SolParam::ReadSide(context.GetObject(side), SoloActionSpliter::kMemberKeys);
    std::erase_if(row, std::not_fn(&SolParam::IsVanguard));
    row.resize(std::min(row.size(), SoloFormation::kSlotsPerSide));
    return row;
}

void Enlist(SoloActionSpliter& unit, SoloMain& main, const SoloFormation::Slot& slot, int uid)
{
    unit.MainClass = main;
    unit.myUID = std::to_string(uid);
    unit.Status = slot.status;
    unit.Status->SetActive(true);
    unit.damageScore = slot.object->FindDescendant("damage_score")->Parent()->Get<Animator>();
    // Comes last, so that MyState finds the uid and the status panel already set.
    unit.MyState();
}

} // namespace

JsonObject SoloFormation::MembersOf(const JsonObject& context, std::string_view side)
{
    return context.GetObject(side).GetObject("guild").GetObject("member");
}

void SoloFormation::vangurardSet(SoloMain& main)
{
    const SoloJsonHolder& link = *main.AllData;
    for (const SolParam& member : vanguardSort(link.context, "lhs")) {
        PlaceSoldier(main, member);
    }
    const std::vector<SolParam> monsters = vanguardSort(link.context, "rhs");
    for (std::size_t index = 0; index < monsters.size(); ++index) {
        // The boss is placed even at 0 HP. With HP 80, 0 and 50 the third monster still takes the
        // third slot, and the second stays empty.
        if (index == 0 || monsters[index].hp != 0) {
            PlaceMonster(main, monsters[index], index);
        }
    }
    for (std::size_t index = 0; index < auras.size(); ++index) {
        // Attributes count from 1: "3" lights auras[2] alone.
        auras[index]->SetActive(link.sceneData.GetString("boss_attribute") ==
                                std::to_string(index + 1));
    }
}

void SoloFormation::updateAssistState(SoloMain& main)
{
    for (const SolParam& member : vanguardSort(main.AllData->context, "lhs")) {
        // A full side takes no more, which keeps the slot index in PlaceSoldier within range.
        if (!SoldierOf(member.uid) && LhsUserList.size() < kSlotsPerSide) {
            PlaceSoldier(main, member);
            LhsUserList.back()->GetObject().Get<Animator>()->Play("healing");
        }
    }
}

void SoloFormation::PlaceSoldier(SoloMain& main, const SolParam& member)
{
    const SoloJsonHolder& link = *main.AllData;
    // The list's size before the unit is added is the next free slot, so this has to be read
    // before the push below.
    const Slot& slot = lhsList[LhsUserList.size()];
    Object& unit = Resources::Instantiate("Sprites/job/JobSolo", slot.object);
    unit.SetName(std::to_string(member.uid));
    unit.GetBelow<SolderLoad>()->Initialize(std::to_string(member.jobMstId), link, false);
    if (std::ranges::count(link.adjustHpBar, member.jobMstId) > 0) {
        FighterLayout::RaiseHpBar(unit);
    }
    LhsUserList.push_back(unit.Get<SoloSoldier>());
    // Counted after the push, so the first soldier has slot number 1.
    FighterLayout::SetOrder(unit, FighterLayout::OrderOfSlot(static_cast<int>(LhsUserList.size())));
    Enlist(*LhsUserList.back(), main, slot, member.uid);
}

void SoloFormation::PlaceMonster(SoloMain& main, const SolParam& member, std::size_t index)
{
    const SoloJsonHolder& link = *main.AllData;
    const bool isBoss = index == 0;
    const MonsterKind& kind = isBoss ? kBoss : kEnemy;
    const Slot& slot = rhsList[index];
    const std::string uid = std::to_string(member.uid);

    Object& unit = Resources::Instantiate(kind.templatePath, slot.object);
    unit.SetName(isBoss ? "BossWrapper" : "EnemyWrapper" + uid);
    if (isBoss && link.sceneData.GetString("boss_size") == "2") {
        unit.FindChild("HP")->SetPosition(kLargeBossBar);
    }
    const ReSkinAnimation& skin = *unit.Get<ReSkinAnimation>();
    skin.getImage(MembersOf(link.context, "rhs").GetObject(uid).GetObject("user_data"),
                  link.enemyRectData[0].AsObject(), kind.picture);
    // Both pictures rise by the same amount, so body and flash keep their order to each other
    // while each later slot is raised one further.
    skin.body->order += static_cast<int>(index);
    skin.flash->order += static_cast<int>(index);

    RhsUserList.push_back(unit.Get<SoloMonster>());
    RhsUserList.back()->turnCountObject = slot.turnCount;
    slot.turnCount->SetActive(true);
    Enlist(*RhsUserList.back(), main, slot, member.uid);
}

std::vector<Ref<SoloActionSpliter>> SoloFormation::Units() const
{
    // A new list, so a unit added while a caller walks it does not disturb the walk.
    std::vector<Ref<SoloActionSpliter>> units(LhsUserList.begin(), LhsUserList.end());
    units.insert(units.end(), RhsUserList.begin(), RhsUserList.end());
    return units;
}

Ref<SoloSoldier> SoloFormation::SoldierOf(int uid) const
{
    const auto found = std::ranges::find_if(LhsUserList, [uid](const Ref<SoloSoldier>& soldier) {
        return soldier->myUID == std::to_string(uid);
    });
    // Null tells updateAssistState that the member is not on the field yet.
    return found == LhsUserList.end() ? nullptr : *found;
}
