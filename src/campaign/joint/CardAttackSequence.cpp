/*
 * Plays a fired joint attack as one coroutine. It waits for the common starting time, covers the
 * field with the transit, and takes each card's damage off the live models just before that card
 * is played, so that HP falls card by card. The broadcast is held by shared pointer through the
 * waits. A run ends with Complete, with Abort when the room or wave model is gone, or with a
 * hand-over to the unison attack; Close can cut it short.
 */
#include "campaign/joint/CardAttackSequence.h"

#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/JoinPhase.h"
#include "campaign/joint/JointGauge.h"
#include "campaign/joint/MemberStaging.h"
#include "campaign/joint/UnisonAttack.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/model/UsoloDataStore.h"
#include "campaign/screen/MainUI.h"
#include "engine/render/ParticleEmitter.h"
#include "foundation/content/TextureLoader.h"
#include "foundation/defines/GlobalDefine.h"

#include <algorithm>
#include <ranges>

namespace SingleCampaign {

using namespace Structure;

namespace {

Seconds getParticleDuration(const Object& part)
{
    return part.GetBelow<ParticleEmitter>()->style.duration;
}

/// Each attacker with his card; an attack of which either is unknown is logged and left out.
std::vector<BushinKyogekiMemberAlignInfo> LineUp(const VarothAttackFireInfo& result,
                                                 const ActiveMembersInfo& room)
{
    std::vector<BushinKyogekiMemberAlignInfo> entries;
    for (const auto& attack : result.card_attacks) {
        const int memberId = attack.use_skill.usolo_battle_user_data_id;
        const int cardId = attack.use_skill.usolo_battle_uattack_card_data_id;
        const auto member = room.GetMemberInfoById(memberId);
        if (!member) {
            Log::Error("ActiveではないUserが全力開放しようとしています: {}", memberId);
            continue;
        }
        // Searched from the back, so if a card id is listed twice, the later entry is taken.
        const auto cards = std::views::reverse(member->uattack_cards);
        const auto card =
            std::ranges::find(cards, cardId, &UattackCardInfo::usolo_battle_uattack_card_data_id);
        if (card == cards.end()) {
            Log::Error(
                "InitializeFactで返却されていないカードを使われています user({}) cardDataId({}",
                memberId, cardId);
        } else {
            entries.push_back({*member, *card});
        }
    }
    return entries;
}

// Takes damage off without going below 0: 300 HP less 120 leaves 180, and less 450 leaves 0. The
// subtraction is done in double, where it cannot overflow as it could in int.
void Wound(int& hp, int damage)
{
    hp = ToInt(std::max(0.0, static_cast<double>(hp) - damage));
}

/// The broadcast holds only the final HP, so each card's damage is taken off the live models here.
/// Gives the attack with everybody's state after it.
SkillAttackFactInfo ApplyDamage(SkillAttackFactInfo attack, const ActiveMembersInfo& room,
                                const ActiveEnemiesInfo& wave, bool endsTheAttack)
{
    // The lists that came with the broadcast are dropped, and refilled from the models below. An
    // attack without effects returns with both lists empty, and touches no HP.
    attack.members.clear();
    attack.enemies.clear();
    if (attack.effects.empty()) {
        return attack;
    }
    for (const EffectInfo& effect : attack.effects) {
        for (const auto& hit : effect.members) {
            if (const auto member = room.GetMemberInfoById(hit.usolo_battle_user_data_id)) {
                Wound(member->hp, hit.damage);
            }
        }
        for (const auto& hit : effect.enemies) {
            if (const auto enemy = wave.GetEnemyInfoById(hit.usolo_battle_enemy_data_id)) {
                Wound(enemy->hp, hit.damage);
            }
        }
    }
    for (const auto& member : room.GetFullPlayersArray()) {
        attack.members.push_back(*member);
    }
    for (const auto& enemy : wave.GetEnemiesArray()) {
        // Set on every enemy alike, and only when no further card and no unison attack follows.
        // With three cards and no unison attack, it is true for the third alone.
        attack.enemies.emplace_back(*enemy).IsLastCardAttack = endsTheAttack;
    }
    return attack;
}

} // namespace

void CardAttackSequence::startCardAttack()
{
    sequence.Stop();
    sequence = Start(startCardAttackAsync(manager->FireInfo()));
}

Routine CardAttackSequence::startCardAttackAsync(Result result)
{
    if (result->card_attacks.empty()) {
        Log::Error("the joint attack has no card attacks");
        manager->Complete();
        co_return;
    }
    // A time that is already past comes back negative, and a client that has not asked to fire
    // gets 0; both go on at once.
    if (const Seconds wait = joinPhase->TimeUntilAttack(); wait > 0s) {
        co_await Wait(wait);
    }
    co_await Transit(result);

    const auto room = UsoloDataStore::GetModel<ActiveMembersInfo>();
    const auto wave = UsoloDataStore::GetModel<ActiveEnemiesInfo>();
    if (!room || !wave) {
        manager->Abort();
        co_return;
    }
    const std::vector<Entry> entries = LineUp(*result, *room);
    const bool hasUnison = !result->varoth_attack.empty();
    for (const auto& card : result->card_attacks) {
        // Compared by address, so that an equal card earlier in the list is not taken for the last
        // one.
        const bool isLast = &card == &result->card_attacks.back();
        const SkillAttackFactInfo attack = ApplyDamage(card, *room, *wave, isLast && !hasUnison);
        // An attack that LineUp left out has no entry and gets no aura or picture, but its damage
        // has been taken off and its action is still played.
        const auto entry = std::ranges::find(entries, attack.use_skill.uuid,
                                             [](const Entry& each) { return each.user.uuid; });
        if (entry != entries.end()) {
            co_await PresentCard(*entry);
        }
        PlayCardAttack(attack);
        // The cut-in has to fit into this interval. Three cards take at least 6 s, to which the
        // loading of their pictures is added.
        co_await Wait(TIME_WAIT_CARD_ATTACK_INTERVAL_PER_USER);
        view->UpdateMemberStatus();
    }
    staging->HighlightAllMembers();
    // Without a unison attack the sequence reports the end itself. Otherwise startBushinKyougeki
    // is its last step, and Complete is not called here.
    if (!hasUnison) {
        manager->Complete();
        co_return;
    }

    co_await Wait(TIME_WAIT_BEFORE_UNISON_ATTACK_SPLASH);
    co_await unisonAttack->enterBushinKyougekiAsync();
    co_await Wait(TIME_WAIT_BEFORE_UNISON_ATTACK_FORMATION);
    staging->ApplyBushinKyougekiMemberAilign(entries);
    co_await Wait(TIME_WAIT_BEFORE_UNISON_ATTACK);
    unisonAttack->startBushinKyougeki(result->varoth_attack.front());
}

// Runs three effects in turn: enter, transit and leave. The first two are waited out, and the join
// layer gives way to the attack's background as the second begins. The third is not waited for, so
// the cards can begin under it while a routine of its own clears the container.
Routine CardAttackSequence::Transit(Result result)
{
    ui->LockSkills();
    Sound::PlayPriorSE("SE_SC_VarothAttackTransitWrapper");
    gauge->SetVisible(false);
    layers.HideTransit();
    layers.transitContainer->SetActive(true);
    layers.joinCompletedEnter->SetActive(true);
    co_await Wait(getParticleDuration(*layers.joinCompletedEnter));

    layers.joinCompletedEnter->SetActive(false);
    layers.joinCompletedTransit->SetActive(true);
    joinPhase->Close();
    layers.backgroundContainer->SetActive(true);
    std::vector<std::string> attackers;
    for (const auto& attack : result->card_attacks) {
        attackers.push_back(attack.use_skill.uuid);
    }
    staging->ShowOnly(attackers);
    co_await Wait(getParticleDuration(*layers.joinCompletedTransit));

    layers.joinCompletedTransit->SetActive(false);
    layers.joinCompletedLeave->SetActive(true);
    Start(shutdownTransitContainer(getParticleDuration(*layers.joinCompletedLeave)));
}

Routine CardAttackSequence::shutdownTransitContainer(Seconds delay) const
{
    co_await Wait(delay);
    layers.HideTransit();
}

Routine CardAttackSequence::PresentCard(Entry entry) const
{
    staging->ApplyZenryokuKaihouMemberAura(entry);
    const UattackCardInfo& card = entry.card;
    co_await texturesForCutin->LoadTextureAsync(
        Lumbra::GlobalDefine::CreateConnectionUrl(
            fmt::format("img/card/xxxl/{}.jpg", card.card_mst_id)),
        [this](TexturePtr picture) { layers.cardAwakingImage->SetTexture(std::move(picture)); });
    layers.cardAwakingIcon->SetSprite(GetGenderAttributeIcon(card.sex, card.attribute));
    layers.cardAwakingEffectText->SetText(card.description);
    layers.cardAwakingNameText->SetText(card.name);
}

// Passes the cut-in to the view as a callback instead of starting it here. After the last card the
// sequence runs on for at least the 2 s interval, and a callback that comes once it has ended
// shows nothing.
void CardAttackSequence::PlayCardAttack(const SkillAttackFactInfo& attack)
{
    const auto starter = [this] {
        // A member may begin a moment late, when the attack has been aborted.
        if (sequence.IsRunning()) {
            Start(startCardAttackCutin());
        }
    };
    // Nothing is hidden at the card's end, for the next card may be up by then. Its clips end
    // invisible.
    view->AttackApply(attack, VarothAttackContext{
                                  .CardAttackAnimation = "SC_job_VarothAttack",
                                  .CardAttackDuration = TIME_WAIT_CARD_ATTACK_INTERVAL_PER_USER,
                                  .CardAttackStarter = Owned(this, starter),
                              });
}

Routine CardAttackSequence::startCardAttackCutin() const
{
    // Takes the previous card's layers away first. The description then shows at once and the card
    // after 1 s, which leaves it at most 1 s of the interval.
    layers.HideCard();
    layers.cardAwakingDescriptionContainer->SetActive(true);
    co_await Wait(TIME_WAIT_CARD_ATTACK_CUTIN);
    Sound::PlayPriorSE("SE_CS_VarothAttackGeneralAttackCutinEffect");
    layers.cardAwakingContainer->SetActive(true);
}

// The routines stop first, so none is left to show a layer again. That also ends a pending
// shutdownTransitContainer, whose work HideTransit does here instead.
void CardAttackSequence::Close()
{
    StopAllRoutines();
    layers.HideTransit();
    layers.HideCard();
    texturesForCutin->Clear();
}

} // namespace SingleCampaign
