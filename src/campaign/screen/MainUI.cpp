/*
 * Feeds the battle's screen from the data store and hands the player's taps to the views.
 * Initialize sets up skills, gauges, wave, combo and menus, and can run again. Money and
 * experience count up through labels that remember their last amount, from which the Reloaded
 * methods restore the stored sums. Each frame OnUpdate decides whether messages are on offer, and
 * closes their areas if not. The three open methods share MakeRoomFor, so that opening one area
 * closes the others. Both menus receive the same states, though PlaceMenus hides one of them.
 */
#include "campaign/screen/MainUI.h"

#include "campaign/field/SoundManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/screen/AutoMessageManager.h"
#include "campaign/screen/ChatLogManager.h"
#include "campaign/screen/ChatViewManager.h"
#include "campaign/screen/ComboDisplay.h"
#include "campaign/screen/CountUpLabel.h"
#include "campaign/screen/HudMenu.h"
#include "campaign/screen/SkillParam.h"
#include "campaign/screen/StampManager.h"
#include "engine/ui/Controls.h"

#include <cmath>

namespace SingleCampaign {

using Structure::CurrentBattleInfo;

void MainUI::Initialize(const Structure::MemberInfo& member, const Structure::WaveInfo& wave,
                        const Structure::BattleInfo& battle)
{
    if (const auto mainView = UsoloDataStore::GetModel<Structure::MainViewInfo>()) {
        skillSet(mainView->user.skills);
    }
    SPSet(member.max_sp, member.sp);
    SetVarothAttackGauge(member.uattack_gage);
    SetWave(wave, battle.current_wave_num, battle.total_wave_num);
    // The first run turns the chance on; later runs keep what the badge shows. The flag may
    // therefore be set only after this line.
    SetComboWithComboChanceIs(!initializeLeastOneTimes || combo->ShowsChance());
    SetAutoModeUI(UsoloDataStore::AutoModeIsTurnedOn());
    AutoMessage->SetMessage();
    UpdateExp();
    UpdateMoney();
    initializeLeastOneTimes = true;
    PlaceMenus();
}

void MainUI::skillSet(const std::vector<Structure::SkillInfo>& skills)
{
    // Runs over the slots, not the skills: surplus skills are dropped and surplus slots emptied.
    for (std::size_t slot = 0; slot < skillSlots.size(); ++slot) {
        if (slot < skills.size()) {
            skillSlots[slot]->SetSkill(skills[slot]);
        } else {
            skillSlots[slot]->Empty();
        }
        skillSlots[slot]->SetIcon(*images);
    }
}

void MainUI::LockSkills() const
{
    for (const Ref<SkillParam>& slot : skillSlots) {
        slot->SelfBlockBtnOn_NoCallback();
    }
}

void MainUI::SPSet(double max, double current)
{
    // A caller that knows just the current SP passes kSameMaximum, and the gauge is drawn against
    // the maximum kept from before.
    if (max != kSameMaximum) {
        maxSP = max;
    }
    sp = current;
    spGauge.Show(sp, maxSP);
}

void MainUI::SetVarothAttackGauge(double gauge)
{
    VarothAttackManager->Charge(gauge);
}

void MainUI::SetWave(const Structure::WaveInfo& wave, int number, int count)
{
    header.WaveRareText->SetActive(wave.is_rare);
    header.wave->SetActive(!wave.is_rare);
    header.waveNumerator->SetText(std::to_string(number));
    header.waveDeno->SetText(std::to_string(count));
    ShowExpBonus();
}

void MainUI::ShowExpBonus()
{
    constexpr double kLeastShown = 1.1;
    const auto user = UsoloDataStore::GetModel<Structure::CurrentMyUserInfo>();
    const double bonus = user ? user->exp_bonus : 0;
    header.ExpMore->SetActive(bonus >= kLeastShown);
    // Rounds down so that the bonus is not overstated: 1.19 shows 1.1, where formatting alone
    // would give 1.2.
    header.ExpMoreText->SetText(
        fmt::format("<size=20>×</size>{:.1f}!!", std::floor(bonus * 10) / 10));
}

void MainUI::SetComboWithComboChanceIs(bool chance)
{
    if (const auto battle = UsoloDataStore::GetModel<CurrentBattleInfo>()) {
        combo->Show(battle->current_combo, battle->buff_damage, chance);
    }
}

void MainUI::SetLimitTime(Seconds duration, Seconds remaining)
{
    // Time overrun shows as 0:00 rather than a negative number; 125 seconds show as 2:05.
    const int seconds = std::max(0, ToInt(remaining.count()));
    header.TimeText->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    const float ratio = Ratio(remaining.count(), duration.count());
    header.TimeImage->SetFillAmount(ratio);
    // Of 300 seconds, the image turns amber below 150 and red below 45. The smaller bound must be
    // tested first, or red would not be reached.
    if (ratio < 0.15) {
        header.TimeImage->color = {0.95, 0.11, 0.10};
    } else if (ratio < 0.5) {
        header.TimeImage->color = {1.0, 0.74, 0.12};
    }
}

void MainUI::UpdateMoney()
{
    if (const auto battle = UsoloDataStore::GetModel<CurrentBattleInfo>()) {
        money->CountTo(battle->virtual_money);
    }
}

void MainUI::UpdateExp()
{
    if (const auto battle = UsoloDataStore::GetModel<CurrentBattleInfo>()) {
        exp->CountTo(battle->exp);
    }
}

void MainUI::ReloadedMoney()
{
    if (const auto battle = UsoloDataStore::GetModel<CurrentBattleInfo>()) {
        // Raises the stored sum to the last amount counted to, and does not lower it: with 500 in
        // reserve and 420 stored, 80 is added. An UpdateMoney in between with an amount above zero
        // would replace the reserve and lose the difference.
        battle->AddMoney(std::max(0, money->Reserve() - battle->virtual_money));
    }
    money->Show(money->Reserve());
}

void MainUI::ReloadedExp()
{
    if (const auto battle = UsoloDataStore::GetModel<CurrentBattleInfo>()) {
        // Works as for money, with the reserve of the experience label.
        battle->AddExp(std::max(0, exp->Reserve() - battle->exp));
    }
    exp->Show(exp->Reserve());
}

void MainUI::SetItemNum(int rarity)
{
    const auto wave = UsoloDataStore::GetModel<Structure::CurrentWaveInfo>();
    const auto battle = UsoloDataStore::GetModel<CurrentBattleInfo>();
    if (!wave || !battle) {
        return;
    }
    // Keeps the index into the tally within its three places, bronze being 0.
    if (rarity < RARITY_FOR_BRONZE_ITEM || rarity > RARITY_FOR_GOLD_ITEM) {
        Log::Error("想定外のレアリティが指定されています: {}", rarity);
        return;
    }
    const auto acquirable = wave->AcquirableDropObjectCounts.find(rarity);
    int& count = obtainedItems.at(rarity - RARITY_FOR_BRONZE_ITEM);
    // The tally stops at what the wave can still give plus what was obtained already: with 2 and 1
    // it goes no higher than 3. A rarity that the wave does not list is not counted.
    if (acquirable != wave->AcquirableDropObjectCounts.end() &&
        count + 1 <= acquirable->second + battle->GetObtainedDropCounts(rarity)) {
        ++count;
    }
}

void MainUI::SetDropObjectCounts(const Structure::ObtainedItems& items)
{
    obtainedItems = {items.num_bronze_treasure, items.num_silver_treasure, items.num_gold_treasure};
    for (std::size_t rank = 0; rank < obtainedItems.size(); ++rank) {
        header.treasures.at(rank)->SetText(std::to_string(obtainedItems.at(rank)));
    }
}

Structure::ObtainedItems MainUI::ObtainedItems() const
{
    const auto [bronze, silver, gold] = obtainedItems;
    return {bronze, silver, gold};
}

void MainUI::ReceiveChatMessage(std::string message, const Structure::MemberInfo& member)
{
    ChatLog->LogSet(std::move(message), member);
}

void MainUI::SetAutoModeUI(bool on)
{
    topMenu->autoButton->ChangeButtonStatus(on);
    bottomMenu->autoButton->ChangeButtonStatus(on);
    AutoBattleTicker->SetActive(on);
    SkillBlockPanel->SetActive(on);
    VarothAttackBlockPanel->SetActive(on);
    VarothAttackManager->SetControllable(!on);
}

void MainUI::SetMenuButtonsInteractable(bool interactable)
{
    topMenu->menuButton->SetInteractable(interactable);
    bottomMenu->menuButton->SetInteractable(interactable);
    // Only remembered here, as OnUpdate sets the message field anew each frame and would undo a
    // direct change.
    isFieldSetUp = interactable;
}

void MainUI::SetReloadEnabled(bool enabled)
{
    topMenu->SetReloadEnabled(enabled);
    bottomMenu->SetReloadEnabled(enabled);
}

MainUI::MenuPlace MainUI::ChosenMenuPlace()
{
    const auto mainView = UsoloDataStore::GetModel<Structure::MainViewInfo>();
    const int position = mainView ? ToInt(mainView->user.usolo_config.usolo_menu_position) : 0;
    // 1 is left, 2 is low, 3 is both and 0 neither, which also serves when no main view is stored.
    return {.isLeft = position == 1 || position == 3, .isLow = position == 2 || position == 3};
}

void MainUI::PlaceMenus()
{
    // A low place hides the top menu, any other the bottom one.
    const MenuPlace place = ChosenMenuPlace();
    (place.isLow ? topMenu : bottomMenu)->SetActive(false);
    if (place.isLeft) {
        topMenu->MoveToLeft();
        bottomMenu->MoveToLeft();
    }
}

void MainUI::CloseMenus()
{
    topMenu->Close();
    bottomMenu->Close();
}

void MainUI::statusInfoButton_OnClicked()
{
    InfoPanel->SetActive(!InfoPanel->IsActive());
}

void MainUI::Menu_ReloadButton_OnClicked()
{
    CloseMenus();
    OnReload.Raise();
}

void MainUI::Memu_OutButton_OnClicked()
{
    Sound::PlaySE("SE_CS_tap_001");
    ResignPopup->SetActive(true);
    CloseMenus();
}

void MainUI::Menu_AutoButton_OnClicked()
{
    Sound::PlaySE("SE_CS_tap_001");
    const bool on = !UsoloDataStore::AutoModeIsTurnedOn();
    UsoloDataStore::SetAutoModeIsTurnedOn(on);
    SetAutoModeUI(on);
}

void MainUI::OnUpdate()
{
    // As the dialogs do, the message areas close once the quest is over, and do not open again.
    // Through a joint attack they would hide its join button and cards, and a banner, which
    // swallows every tap, would stand over them; the row rests meanwhile, as the skills do.
    const bool isOffered =
        !controller->IsOver() && !VarothAttackManager->IsAttackOngoing() && !BlockPanel->IsActive();
    // Repeated each frame while nothing is on offer, so an area opened by another path closes as
    // well.
    if (!isOffered) {
        CloseMessageAreas();
    }
    for (const Ref<Button>& opener : messageAreaButtons) {
        opener->SetInteractable(isOffered);
    }
    // The field must also be set up, which SetMenuButtonsInteractable reports.
    controller->ChatViewManager->MessageInputField->SetInteractable(isOffered && isFieldSetUp);
}

void MainUI::CloseMessageAreas() const
{
    Stamp->HideStamp();
    AutoMessage->HidePresetList();
    // The log and the chat input are closed only when open, since this also runs on frames when
    // nothing shows.
    if (ChatLog->LogsWrapper->IsActive()) {
        ChatLog->HideLogs();
    }
    if (const auto& chat = controller->ChatViewManager; chat->InputHolder->IsActive()) {
        chat->Cancel();
    }
}

bool MainUI::MakeRoomFor(const Object& area)
{
    // Must be read before the areas close, as the given one is among them. Read afterwards, it
    // would look closed, and a second tap would open it again instead of closing it.
    const bool opens = !area.IsActive();
    CloseMessageAreas();
    if (opens) {
        Sound::PlaySE("SE_CS_tap_001");
    }
    return opens;
}

void MainUI::openChatLog()
{
    // False means that the tap fell on an open log, which MakeRoomFor has just closed.
    if (MakeRoomFor(*ChatLog->LogsWrapper)) {
        ChatLog->DispLogs();
    }
}

void MainUI::openPreset()
{
    if (MakeRoomFor(*AutoMessage->Wrapper)) {
        AutoMessage->DispPresetList();
    }
}

void MainUI::openStamp()
{
    if (MakeRoomFor(*Stamp->Wrapper)) {
        Stamp->DispStamp();
    }
}

} // namespace SingleCampaign
