/*
 * Runs the player's side of a joint attack: the gauge, the join button and the choice of a card.
 * The animator's state serves as the state machine, and clicks are tested against it. A charge
 * update moves it to charging, or from charging to open. A tapped card, the pop-up and the
 * automatic join all end in rideAllBrave, which sends one request at most until joinRequestSent is
 * cleared. JoinPhase closes the joining once it asks to fire.
 */
#include "campaign/joint/JointGauge.h"

#include "campaign/field/SoundManager.h"
#include "campaign/joint/JoinPhase.h"
#include "campaign/joint/JointMembers.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/screen/MainUI.h"
#include "campaign/screen/UAttackPopUpManager.h"
#include "engine/render/Groups.h"
#include "engine/ui/Controls.h"
#include "foundation/content/TextureLoader.h"
#include "foundation/defines/GlobalDefine.h"

#include <algorithm>

namespace SingleCampaign {

using namespace Structure;

namespace {

using State = JointGaugeView;

bool IsGaugeFull()
{
    return VarothAttackManager::Gauge() >= VarothAttackManager::GAUGE_MAX;
}

} // namespace

void JointGauge::updateGaugeContainer() const
{
    // While the attack's background is up the visibility stays as it was, so a charge update
    // cannot bring back a gauge that the transit has hidden.
    if (!layers.backgroundContainer->IsActive()) {
        SetVisible(!manager->FireInfo());
    }
    blinkDiamonds();
    if (!IsGaugeFull()) {
        SetState(State::STATE_CHARGING);
    } else if (IsState(State::STATE_CHARGING)) {
        // Only a gauge that was charging opens. The sound is thus played once for each filling,
        // and further updates do not throw back a choice that is under way.
        Sound::PlayPriorSE("SE_CS_PowerGueageWrapper");
        SetState(State::STATE_OPEN);
    }
    ShowJoinable();
}

bool JointGauge::CanJoin() const
{
    return IsGaugeFull() && manager->IsControllable() && !joinPhase->HasAskedToFire();
}

void JointGauge::ShowJoinable() const
{
    widgets.joinButton->Get<Button>()->SetInteractable(CanJoin());
}

// A choice that has not been sent is taken back, since it can no longer join; otherwise only the
// button is refreshed. JoinPhase sets its starting time before the call, so CanJoin is already
// false here.
void JointGauge::CloseJoining()
{
    if (!joinRequestSent && IsState(State::STATE_CHOOSE)) {
        Restore();
    } else {
        ShowJoinable();
    }
}

void JointGauge::onCharge() const
{
    updateGaugeContainer();
    widgets.FillTo(VarothAttackManager::Gauge() / VarothAttackManager::GAUGE_MAX);
}

void JointGauge::blinkDiamonds() const
{
    if (const auto me = UsoloDataStore::Me()) {
        // The own member is left out: with three full gauges, one of them the player's, two
        // diamonds show.
        const auto isOther = [&](const auto& member) { return member->uuid != me->uuid; };
        widgets.ShowDiamonds(
            static_cast<int>(std::ranges::count_if(FullPoweredMembers(), isOther)));
    }
}

void JointGauge::ChangeLook(std::string_view mode) const
{
    // An unknown mode changes nothing; without this test it would switch all three images off.
    if (mode == "normal" || mode == "buff" || mode == "debuff") {
        widgets.normalGaugeImage->SetActive(mode == "normal");
        widgets.BuffGaugeImage->SetActive(mode == "buff");
        widgets.DebuffGaugeImage->SetActive(mode == "debuff");
    }
}

void JointGauge::loadCardIcons()
{
    const auto me = UsoloDataStore::Me();
    // A filled cardAttributes marks the icons as requested, so later calls return here.
    if (!me || !cardAttributes.empty()) {
        return;
    }
    const std::size_t count = std::min(me->uattack_cards.size(), widgets.cards.size());
    for (std::size_t slot = 0; slot < count; ++slot) {
        const UattackCardInfo& card = me->uattack_cards[slot];
        const CardButtonView& button = widgets.cards.at(slot);
        cardAttributes.push_back(card.attribute);
        button.icon->SetSprite(GetGenderAttributeIcon(card.sex, card.attribute));
        // The callback takes its own copy of the image reference, because the picture may come
        // after the loop has ended.
        texturesForCardIcon->LoadTexture(
            Lumbra::GlobalDefine::CreateConnectionUrl(
                fmt::format("img/card/icon/{}.jpg", card.card_mst_id)),
            this, [image = button.button](TexturePtr face) { image->SetTexture(std::move(face)); });
    }
}

void JointGauge::ShowGuards(bool shown) const
{
    for (const CardButtonView& card : widgets.cards) {
        card.guard->SetActive(shown);
    }
    ShowJoinable();
}

void JointGauge::ShowAuras(bool shown) const
{
    for (std::size_t slot = 0; slot < cardAttributes.size(); ++slot) {
        widgets.cards.at(slot).ShowAura(shown ? cardAttributes[slot] : 0);
    }
}

void JointGauge::SetVisible(bool visible) const
{
    // Hiding the object would make its animator forget its state.
    widgets.gaugeContainer->Get<AlphaGroup>()->alpha = visible ? 1 : 0;
}

bool JointGauge::IsState(std::string_view state) const
{
    return widgets.gaugeAnimator->StateName() == state;
}

// The first in the joined list counts as the one who began the attack; while nobody has joined,
// the answer is false.
bool JointGauge::isMeInitiator() const
{
    const auto me = UsoloDataStore::Me();
    const auto& joined = manager->JoinedMembers();
    return me && !joined.empty() && joined.front().uuid == me->uuid;
}

void JointGauge::onClick_JoinButton() const
{
    if (IsState(State::STATE_READY) && CanJoin()) {
        ui->SkillBlockPanel->SetActive(true);
        Sound::PlayPriorSE("SE_CS_VarothAttackReadyShowGeneralsAnim");
        ShowAuras(true);
        layers.joinInReady->SetActive(false);
        SetState(State::STATE_CHOOSE);
    }
}

void JointGauge::onClick_JoinCancelButton() const
{
    if (IsState(State::STATE_CHOOSE) && !uAttackPopUpManager->GetObject().IsActive()) {
        ui->SkillBlockPanel->SetActive(false);
        Sound::PlaySE("SE_CS_VarothAttackReadyShowGeneralsAnimClose");
        ShowAuras(false);
        layers.joinInReady->SetActive(!isMeInitiator());
        SetState(State::STATE_DISMISS);
    }
}

// cardAttributes has one entry for each button that was given a card, so with two cards slots 0
// and 1 can be chosen and slot 2 cannot.
bool JointGauge::CanChoose(int slot) const
{
    return manager->IsControllable() && IsState(State::STATE_CHOOSE) &&
           slot < std::ssize(cardAttributes);
}

void JointGauge::onClick_CardButton(int slot)
{
    if (CanChoose(slot)) {
        rideAllBrave(slot);
    }
}

void JointGauge::onPress_CardButton(int slot)
{
    if (!CanChoose(slot)) {
        return;
    }
    controller->SendAsynchronusUAttackInfo(
        slot, Owned(this, [this, slot](const UattackCardInfo& card) {
            // A card chosen while its details were on their way takes no pop-up over the join.
            if (!CanChoose(slot)) {
                return;
            }
            uAttackPopUpManager->SetupData(card, widgets.cards.at(slot).button->GetSprite(),
                                           Owned(this, [this, slot] { rideAllBrave(slot); }));
        }));
}

void JointGauge::rideAllBrave(int slot)
{
    if (UsoloDataStore::IsWaveFinished()) {
        return;
    }
    // The automatic join can come here without an open choice, and then skips the animation.
    if (IsState(State::STATE_CHOOSE)) {
        Sound::PlayPriorSE("SE_CS_VarothAttackReadyGeneralSelectedAnim");
        ShowAuras(false);
        SetState(State::STATE_CHOSEN);
    }
    hideLeftoverPopup();
    if (!joinRequestSent && !joinPhase->HasAskedToFire()) {
        // Set before the send, so that a WithdrawJoin called during it finds a request to take
        // back.
        joinRequestSent = true;
        manager->SendJoinRequest(slot);
    }
}

void JointGauge::WithdrawJoin()
{
    if (std::exchange(joinRequestSent, false)) {
        Restore();
    }
}

void JointGauge::hideLeftoverPopup() const
{
    uAttackPopUpManager->SetActive(false);
    uAttackPopUpManager->skillPopUp->SetActive(false);
}

void JointGauge::Reset()
{
    joinRequestSent = false;
    updateGaugeContainer();
}

void JointGauge::Restore() const
{
    ShowAuras(false);
    hideLeftoverPopup();
    // Opened before onCharge, which would take a full gauge still in the charging state for newly
    // filled, and play its sound again.
    SetState(IsGaugeFull() ? State::STATE_OPEN : State::STATE_CHARGING);
    onCharge();
    // In auto mode the panel is the auto mode's, and stays over the skills after the attack too.
    ui->SkillBlockPanel->SetActive(UsoloDataStore::AutoModeIsTurnedOn());
}

} // namespace SingleCampaign
