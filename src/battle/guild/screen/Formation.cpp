/*
 * Builds both sides from the member lists, then swaps, refreshes and animates their fighters.
 * `Own` and `Enemy` bind one side's lists, slots and boxes into an `Army`, so that the same code
 * serves both. `Build` fills Main's fighter lists in slot order, and the later methods rely on an
 * index meaning the same member in the fighter list and in the vanguard list. `Build` appends, so
 * a second call would add every fighter again.
 */
#include "battle/guild/screen/Formation.h"

#include "battle/common/FighterLayout.h"
#include "battle/common/field/SolderLoad.h"
#include "battle/guild/field/ActionSpliter.h"
#include "battle/guild/field/BackActionSpliter.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/link/SetSolderData.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "foundation/sound/Cue.h"

#include <algorithm>

namespace {

/// How far into the change of fighters the new one appears.
constexpr Seconds kChangeTime = 0.6s;

} // namespace

/// What differs between the two sides.
struct Formation::Army {
    std::string side;
    std::string figure;
    // These are references into `SetSolderData` and `Main`: an `Army` must not outlive them, and
    // it sees every later change to the lists.
    const std::vector<SolParam>& vanguard;
    const std::vector<SolParam>& rear;
    const Main::Slots& slots;
    std::vector<Ref<Object>>& fighters;
    // Picks the left or right half of a sheet, so that one expression reaches this side's boxes in
    // every view.
    StatusScreens::Side StatusScreens::Sheet::* boxes;
    Ref<Object> rearGuards;
    /// Where the rear guards' figures stand, each with its order.
    std::vector<std::pair<Ref<Object>, int>> rearAnchors;
};

// The own side has two rear anchors, the second with an order of its own; the enemy has one.
Formation::Army Formation::Own() const
{
    const SetSolderData& members = *GetObject().Get<SetSolderData>();
    return {.side = "lhs",
            .figure = "Sprites/job/Job",
            .vanguard = members.LHSVangurdList,
            .rear = members.LHSBackList,
            .slots = main->lhsList,
            .fighters = main->LhsUserList,
            .boxes = &StatusScreens::Sheet::left,
            .rearGuards = LhsBack,
            .rearAnchors = {{main->LhsBackObj, FighterLayout::kRearOrder},
                            {main->LhsBackMyselfObj, FighterLayout::kOwnRearOrder}}};
}

Formation::Army Formation::Enemy() const
{
    const SetSolderData& members = *GetObject().Get<SetSolderData>();
    return {.side = "rhs",
            .figure = "Sprites/job/JobR",
            .vanguard = members.RHSVangurdList,
            .rear = members.RHSBackList,
            .slots = main->rhsList,
            .fighters = main->RhsUserList,
            .boxes = &StatusScreens::Sheet::right,
            .rearGuards = RhsBack,
            .rearAnchors = {{main->RhsBackObj, FighterLayout::kRearOrder}}};
}

void Formation::Build() const
{
    for (const Army& army : {Own(), Enemy()}) {
        vangurardSet(army);
        backSet(army);
    }
}

void Formation::vangurardSet(const Army& army) const
{
    const auto& views = main->uiObjects->statusScreens.views;
    for (int index = 0; index < Main::kSlotsPerSide; ++index) {
        const auto box = [&](StatusScreens::View view) {
            return (views[view].*army.boxes).boxes[index];
        };
        // With three vanguards, indexes 3 and 4 get no fighter and their boxes are hidden in every
        // view. Members past the fifth are not placed at all.
        if (index >= std::ssize(army.vanguard)) {
            for (const StatusScreens::Sheet& view : views) {
                (view.*army.boxes).boxes[index]->SetActive(false);
            }
            continue;
        }
        const SolParam& member = army.vanguard[index];
        Object& fighter = Resources::Instantiate(army.figure, army.slots[index]);
        fighter.SetName(std::to_string(member.uid));
        army.fighters.emplace_back(fighter);

        ActionSpliter& player = *fighter.Get<ActionSpliter>();
        // Positions count from 1 and indexes from 0, so index 2 stands at position 3.
        player.position = index + 1;
        player.attackSide = army.side;
        player.DamageObjectSet();
        player.Status = box(StatusScreens::Points);
        player.StatusSeal = box(StatusScreens::Seal);
        player.StatusAbnormal = box(StatusScreens::Abnormal);

        fighter.GetBelow<SolderLoad>()->Initialize(std::to_string(member.jobMstId), *main->AllData,
                                                   true);
        FighterLayout::SetOrder(fighter, FighterLayout::OrderOfSlot(index + 1));
    }
}

void Formation::backSet(const Army& army) const
{
    // Without rear guards neither the shared figures nor the unseen action players are made.
    if (army.rear.empty()) {
        return;
    }
    for (const auto& [anchor, order] : army.rearAnchors) {
        Object& figure = Resources::Instantiate(army.figure, anchor);
        figure.SetName("back_obj");
        figure.Get<ActionSpliter>()->attackSide = army.side;
        FighterLayout::SetOrder(figure, order);
    }
    // The children are added in list order, which is what lets `Replace` find a guard by its
    // place.
    for (const SolParam& member : army.rear) {
        army.rearGuards->AddChild(std::to_string(member.uid), [&](Object& guard) {
            guard.Add<BackActionSpliter>().attackSide = army.side;
        });
    }
}

// A rear guard only changes its name, since its figure is shared. A vanguard keeps its fighter
// object, which takes the new uid at once and the new job's picture in the midst of the animation.
// A vanguard place without a fighter is ignored.
void Formation::Replace(bool isOwn, bool isVanguard, std::size_t place, const SolParam& member)
{
    const Army army = isOwn ? Own() : Enemy();
    if (!isVanguard) {
        army.rearGuards->ChildAt(static_cast<int>(place))->SetName(std::to_string(member.uid));
    } else if (place < army.fighters.size()) {
        const Ref<Object> fighter = army.fighters[place];
        fighter->SetName(std::to_string(member.uid));
        fighter->Get<Animator>()->Play("job_fbchange");
        Lumbra::Cue::PlaySE("SE_GVG_PARTY_CHANGE_01");
        // The job is copied because `member` is a reference that may be gone when the delay ends.
        After(kChangeTime, [fighter, job = member.jobMstId] {
            fighter->GetBelow<SolderLoad>()->SolderChange(std::to_string(job));
        });
    }
}

// Gives the index plus one: the third vanguard gets 3, and 0 is left free to mean that the uid is
// not in the list.
int Formation::SlotOf(int uid) const
{
    const std::vector<SolParam>& vanguard = GetObject().Get<SetSolderData>()->LHSVangurdList;
    const auto member = std::ranges::find(vanguard, uid, &SolParam::uid);
    return member == vanguard.end() ? 0 : static_cast<int>(member - vanguard.begin()) + 1;
}

void Formation::RaiseHpBars() const
{
    const std::vector<int>& tallJobs = main->AllData->adjustHpBar;
    for (const Army& army : {Own(), Enemy()}) {
        // The fighters were made by `Build`, while the member list is read afresh; the shorter
        // length keeps the index inside both.
        for (std::size_t index = 0; index < std::min(army.fighters.size(), army.vanguard.size());
             ++index) {
            if (std::ranges::count(tallJobs, army.vanguard[index].jobMstId) > 0) {
                FighterLayout::RaiseHpBar(*army.fighters[index]);
            }
        }
    }
}

void Formation::RefreshFighters() const
{
    for (const Army& army : {Own(), Enemy()}) {
        for (const Ref<Object>& fighter : army.fighters) {
            fighter->Get<ActionSpliter>()->ForceDataRefresh();
        }
    }
}

void Formation::PlayTwice(bool isLeft, int index)
{
    // The index counts from 0. A call for the enemy, for an index without a fighter or during a
    // running double is dropped, not queued.
    if (isLeft && !doubleAttack.IsRunning() && index >= 0 &&
        index < std::ssize(main->LhsUserList)) {
        doubleAttack = Start(main->LhsUserList[index]->Get<ActionSpliter>()->ShowDoubleAttack());
    }
}
