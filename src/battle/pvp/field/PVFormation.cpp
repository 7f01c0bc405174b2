/*
 * Fills both sides of a duel with up to five fighters each, and keeps a record of each one's
 * figure, side and member data. Build chooses the members, creates their figures in the slots and
 * ties each to its status box. Update then renews the data in the records, and the fighters read
 * it back through MemberOf. Build appends to the records, so a second run would add every fighter
 * again.
 */
#include "battle/pvp/field/PVFormation.h"

#include "battle/common/FighterLayout.h"
#include "battle/common/field/SolderLoad.h"
#include "battle/pvp/field/PVActionSpliter.h"
#include "battle/pvp/link/PVJsonHolder.h"
#include "battle/pvp/screen/PVBtnReceiver.h"
#include "battle/pvp/screen/PVMain.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace {

constexpr std::array<Vec2, 3> kRowOfThree{{{-0.46, 0.6}, {-0.41, 0.23}, {-0.61, 0.455}}};
constexpr std::array<int, PVFormation::kSlotsPerSide> kOrderOfSlot{36, 38, 37, 39, 40};

JsonObject MembersOf(const JsonObject& context, std::string_view side)
{
    return context.GetObject(side).GetObject("guild").GetObject("member");
}

/// Of too many, the own side shows those of the highest rank, and the enemy those listed first.
std::vector<SolParam> vanguardSort(const JsonObject& members, bool isOwn)
{
    std::vector<SolParam> row;
    for (const JsonMember& entry : members) {
        const SolParam member = SolParam::Read(entry.value.AsObject(), {});
        // With seven enemy vanguards the last two are never collected; with seven own ones all
        // are, and the cut comes after the sort.
        if (member.IsVanguard() && (isOwn || row.size() < PVFormation::kSlotsPerSide)) {
            row.push_back(member);
        }
    }
    // Ascending, so the lowest memberRank number takes the first slot. Equal ranks may come in
    // either order.
    std::ranges::sort(row, {}, &SolParam::memberRank);
    row.resize(std::min<std::size_t>(row.size(), PVFormation::kSlotsPerSide));
    return row;
}

} // namespace

void PVFormation::Build()
{
    // The own side is set in a statement of its own, so that its units come first; Fighters relies
    // on that order.
    const int own = vangurardSet(true);
    main->uiManager->older.NormalModeStatusSet(own, vangurardSet(false));
}

int PVFormation::vangurardSet(bool isOwn)
{
    const std::string side = isOwn ? "lhs" : "rhs";
    const Slots& slots = isOwn ? lhsList : rhsList;
    const auto& boxes =
        isOwn ? main->uiManager->older.leftBoxes : main->uiManager->older.rightBoxes;
    const std::vector<SolParam> row = vanguardSort(MembersOf(main->Context, side), isOwn);

    for (std::size_t index = 0; index < slots.size(); ++index) {
        // Boxes and slots share the index, so each side needs a box for every slot.
        boxes[index]->SetActive(index < row.size());
        if (index >= row.size()) {
            continue;
        }
        // Only a row of exactly three is moved; other rows stay where the slots are. The enemy's x
        // is mirrored: -0.46 becomes 0.46.
        if (row.size() == kRowOfThree.size()) {
            slots[index]->SetPosition(kRowOfThree[index] * Vec2{isOwn ? 1.0 : -1.0, 1});
        }
        const SolParam& member = row[index];
        Object& fighter = Resources::Instantiate(isOwn ? "Sprites/job/JobPV" : "Sprites/job/JobPVR",
                                                 slots[index]);
        // Update looks the member up by this name, so it has to stay the uid.
        fighter.SetName(std::to_string(member.uid));
        fighter.GetBelow<SolderLoad>()->Initialize(std::to_string(member.jobMstId), *main->AllData,
                                                   false);
        FighterLayout::SetOrder(fighter, kOrderOfSlot[index]);
        // Until this record exists, the player's Member() gives null.
        units.push_back({fighter, side, member});

        PVActionSpliter& player = *fighter.Get<PVActionSpliter>();
        // The player reaches the screen and its own member data through MainClass, so this comes
        // before DamageObjectSet.
        player.MainClass = main;
        player.attackSide = side;
        player.position = static_cast<int>(index) + 1;
        player.Status = boxes[index];
        player.DamageObjectSet();
    }
    return static_cast<int>(row.size());
}

void PVFormation::Update(const JsonObject& context)
{
    for (Unit& unit : units) {
        if (const JsonObject member =
                MembersOf(context, unit.side).GetObject(unit.fighter->Name())) {
            // Overwritten in place, so a pointer from MemberOf sees the new values.
            unit.member = SolParam::Read(member, {});
        }
    }
}

void PVFormation::RaiseHpBars(const std::vector<int>& tallJobs) const
{
    for (const Unit& unit : units) {
        if (std::ranges::count(tallJobs, unit.member.jobMstId) > 0) {
            FighterLayout::RaiseHpBar(*unit.fighter);
        }
    }
}

void PVFormation::RefreshFighters() const
{
    for (const Unit& unit : units) {
        unit.fighter->Get<PVActionSpliter>()->ForceDataRefresh();
    }
}

std::vector<Ref<Object>> PVFormation::Fighters() const
{
    std::vector<Ref<Object>> fighters;
    std::ranges::transform(units, std::back_inserter(fighters), &Unit::fighter);
    return fighters;
}

const SolParam* PVFormation::MemberOf(const Object& fighter) const
{
    // Compared by identity, not by name; an object outside the formation gives null.
    const auto unit = std::ranges::find_if(
        units, [&](const Unit& each) { return each.fighter.Get() == &fighter; });
    return unit == units.end() ? nullptr : &unit->member;
}
