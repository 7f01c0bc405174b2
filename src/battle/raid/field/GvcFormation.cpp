/*
 * Sorts the guild's members into a front and a rear row, builds their figures, and keeps both in
 * step with each new context. Build must run first and once, for it appends to the rows and
 * creates the figures that the other methods walk over. From then on a place in a row is also the
 * index of its slot, its status box and its figure, so Update can exchange members by place
 * without building anything new. Calls for all fighters go through ShownFigures.
 */
#include "battle/raid/field/GvcFormation.h"

#include "battle/common/FighterLayout.h"
#include "battle/common/field/SolderLoad.h"
#include "battle/raid/field/GvcBackActionSpliter.h"
#include "battle/raid/link/GvcJsonHolder.h"
#include "battle/raid/screen/GvcMain.h"
#include "battle/raid/screen/GvcUIBtnObjects.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "foundation/sound/Cue.h"

#include <algorithm>

namespace {

constexpr SolParam::Keys kKeys{.state = "gvc_user_data", .sp = "gvc_sp"};
/// The front line makes room for the player's figure when that stands behind it, its upper two
/// low enough that the combo and its chance badge under the header leave their heads clear. With
/// the player's figure it stands in three rows of two, the middle row set off to the right so that
/// no bar lies on the face of a fighter in the row below.
constexpr std::array<Vec2, 5> kWithRearFigure{
    {{-0.25, 0.45}, {-0.37, 0.3}, {-0.37, 0.6}, {-0.62, 0.3}, {-0.62, 0.6}}};
// Drawing orders by slot. The free 39 is the player's rear figure's, which so sorts between slots
// 0, 2 and 4 (38, 36, 37) and slots 1 and 3 (41, 40).
constexpr std::array kOrderOfSlot{38, 41, 36, 40, 37};
constexpr int kOwnRearOrder = 39;
constexpr Vec2 kBadgePlace{0.17, -0.15};
constexpr Vec2 kTallBadgePlace{0.17, -0.06};
/// How far into the change of fighters the new one appears.
constexpr Seconds kChangeTime = 0.6s;

} // namespace

void GvcFormation::Build(const JsonObject& context)
{
    for (const SolParam& member : SolParam::ReadSide(context.GetObject("lhs"), kKeys)) {
        if (member.IsVanguard() || member.IsRearGuard()) {
            (member.IsVanguard() ? LHSVangurdList : LHSBackList).push_back(member);
        }
        // Noted before the rows are set up, since backSet dresses the player's figure in this job.
        // It stays 0 if the side does not list the player.
        if (member.uid == main->playerID) {
            playerJob = member.jobMstId;
        }
    }
    vanguardSet();
    backSet();
}

Object& GvcFormation::AddFigure(Object& anchor, std::string name, int order) const
{
    Object& figure = Resources::Instantiate(kFighter, anchor);
    figure.SetName(std::move(name));
    FighterLayout::SetOrder(figure, order);
    return figure;
}

void GvcFormation::vanguardSet()
{
    for (std::size_t index = 0; index < lhsList.size(); ++index) {
        const Ref<Object> box = main->uiObjects->leftBoxes[index];
        // With three vanguards, boxes 0 to 2 are shown and boxes 3 and 4 are hidden and get no
        // fighter. Members beyond the fifth slot stay in the row without a figure.
        box->SetActive(index < LHSVangurdList.size());
        if (!box->IsActive()) {
            continue;
        }
        const SolParam& member = LHSVangurdList[index];
        Object& fighter =
            AddFigure(*lhsList[index], std::to_string(member.uid), kOrderOfSlot[index]);
        fighter.GetBelow<SolderLoad>()->Initialize(std::to_string(member.jobMstId), *main->AllData,
                                                   true);
        if (IsTall(member.jobMstId)) {
            FighterLayout::RaiseHpBar(fighter);
        }
        GvcActionSpliter& player = *fighter.Get<GvcActionSpliter>();
        // Positions count from 1, while slots, boxes and LhsUserList count from 0.
        player.position = static_cast<int>(index) + 1;
        player.Status = box;
        player.DamageObjectSet();
        LhsUserList.emplace_back(fighter);
    }
}

void GvcFormation::backSet()
{
    if (!LHSBackList.empty()) {
        AddFigure(*LhsBackOther, GvcActionSpliter::kSharedFigure, FighterLayout::kRearOrder);
    }
    // The children are added in row order, which lets Update find a guard's child by the place in
    // the row.
    for (const SolParam& member : LHSBackList) {
        LhsBack->AddChild(std::to_string(member.uid),
                          [](Object& guard) { guard.Add<GvcBackActionSpliter>(); });
    }
    // Built even when the player starts in the front line, so that a later change of rows only has
    // to show it. Its points go to a status box of its own, hence the hidden bar.
    myself = AddFigure(*LhsBackMyself, GvcActionSpliter::kOwnFigure, kOwnRearOrder);
    myself->FindChild("HP")->SetActive(false);
    myself->GetBelow<SolderLoad>()->Initialize(std::to_string(playerJob), *main->AllData, true);
    myself->Get<GvcActionSpliter>()->Status = main->uiObjects->LhsBackStatus;
}

void GvcFormation::Update(const JsonObject& context)
{
    const std::vector<SolParam> members = SolParam::ReadSide(context.GetObject("lhs"), kKeys);
    for (const bool isVanguard : {true, false}) {
        std::vector<SolParam>& row = isVanguard ? LHSVangurdList : LHSBackList;
        SolParam::FollowRow(
            row, members, isVanguard, [&](std::size_t place, const SolParam& before) {
                const SolParam& member = row[place];
                // Whoever keeps the place needs no new name or figure; only those who have just
                // come into it go on from here.
                if (member.uid == before.uid) {
                    return;
                }
                if (!isVanguard) {
                    LhsBack->ChildAt(static_cast<int>(place))->SetName(std::to_string(member.uid));
                } else if (place < LhsUserList.size()) {
                    changeVanSol(*LhsUserList[place], member);
                }
                if (member.uid == main->playerID) {
                    main->PlacePlayer();
                }
            });
    }
}

void GvcFormation::changeVanSol(Object& fighter, const SolParam& member)
{
    // The name changes at once, but the clothes only 0.6 s into the clip. The job is copied for
    // that delay because `member` refers into a row that another Update may rewrite meanwhile.
    fighter.SetName(std::to_string(member.uid));
    fighter.Get<Animator>()->Play("job_fbchange");
    Lumbra::Cue::PlaySE("SE_GVG_PARTY_CHANGE_01");
    After(kChangeTime, [this, fighter = Ref<Object>(fighter), job = member.jobMstId] {
        fighter->GetBelow<SolderLoad>()->SolderChange(std::to_string(job));
        // The one who left may have been tall, so the bar goes back to its base place before the
        // new job decides whether it is raised.
        fighter->FindChild("HP")->SetPosition({});
        if (IsTall(job)) {
            FighterLayout::RaiseHpBar(*fighter);
        }
    });
}

void GvcFormation::switchVanguardFormation(bool isVanguard) const
{
    // The front line and the player's rear figure change together: the line makes room exactly
    // when that figure is shown.
    FighterLayout::Place(lhsList, isVanguard ? FighterLayout::kSlotPositions : kWithRearFigure);
    LhsBackMyself->FindChild("RearBadge")
        ->SetPosition(IsTall(playerJob) ? kTallBadgePlace : kBadgePlace);
    LhsBackMyself->SetActive(!isVanguard);
}

bool GvcFormation::IsTall(int jobId) const
{
    return std::ranges::count(main->AllData->adjustHpBar, jobId) > 0;
}

std::vector<Ref<Object>> GvcFormation::ShownFigures() const
{
    std::vector<Ref<Object>> figures = LhsUserList;
    // The figure is null until Build has run, and not shown while the player stands in the front
    // line. Five vanguards with the player behind them thus give six figures.
    if (myself && myself->IsShown()) {
        figures.push_back(myself);
    }
    return figures;
}

void GvcFormation::PlayOnAll(std::string_view state) const
{
    for (const Ref<Object>& figure : ShownFigures()) {
        figure->Get<Animator>()->Play(state);
    }
}

void GvcFormation::RefreshFighters() const
{
    for (const Ref<Object>& figure : ShownFigures()) {
        figure->Get<GvcActionSpliter>()->ForceDataRefresh();
    }
}

void GvcFormation::StandStill() const
{
    for (const Ref<Object>& figure : ShownFigures()) {
        figure->Get<GvcActionSpliter>()->StandStill();
    }
}

void GvcFormation::AwaitBlows(const JsonObject& guildAction, const JsonObject& enemyAction) const
{
    for (const Ref<Object>& figure : ShownFigures()) {
        figure->Get<GvcActionSpliter>()->AwaitBlows(guildAction, enemyAction);
    }
}

// The pointer leads into the row itself, which Update may rewrite, so it is meant for use at once
// and not for keeping.
const SolParam* GvcFormation::FindMember(int uid) const
{
    for (const auto* row : {&LHSVangurdList, &LHSBackList}) {
        if (const auto found = std::ranges::find(*row, uid, &SolParam::uid); found != row->end()) {
            return &*found;
        }
    }
    return nullptr;
}
