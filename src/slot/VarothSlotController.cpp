/*
 * Drives a three-reel medal slot from server answers. Setup must succeed first: it dresses the
 * scene and enables auto-play. Play then fetches one answer, keeps it in m_jsonPlayFact, takes the
 * stake and starts the reels towards the stops it names. When the round completes, PresentResult
 * reads the same answer for prizes, gauge and background, and raises OnSlotPlayFinished;
 * ReadyNextGame unlocks the scene and reports whether auto-play goes on. The play lock and the
 * auto-play mode are shared by these steps, and together decide which presses count.
 */
#include "slot/VarothSlotController.h"

#include "engine/core/Services.h"
#include "engine/ports/DevicePort.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/WWWClient.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/sound/Cue.h"
#include "shell/Navigation.h"
#include "shell/login/LoginDataStore.h"
#include "slot/SlotPictures.h"
#include "slot/SlotSoundManager.h"
#include "slot/screen/FeverGauge.h"
#include "slot/screen/OddsTable.h"
#include "slot/screen/SlotDialogs.h"
#include "slot/screen/SlotHeaderMenu.h"
#include "slot/screen/SlotInfoRoot.h"
#include "slot/screen/SlotShowNum.h"
#include "slot/stage/SlotBgControll.h"
#include "slot/stage/SlotJobControll.h"
#include "slot/stage/SpinScripts.h"

#include <algorithm>

namespace {

constexpr int kCachedPictures = 30;
constexpr Seconds kPauseAfterStake = 0.05s;
constexpr Seconds kSpinUpTime = 0.5s;
constexpr Seconds kAutoSpinTime = 1.5s;
constexpr Seconds kCharacterResetDelay = 3s;
constexpr float kDefaultResultDelay = 0.3;

Task<JsonObject> Ask(const std::string& request)
{
    return WWWClient::GetJson(Lumbra::GlobalDefine::CreateConnectionUrl("slot_api/" + request));
}

bool IsRefusal(const JsonObject& answer)
{
    // No answer at all counts as a refusal, just as one whose "error" is true.
    return !answer || answer.GetBoolean("error");
}

void PlaySlotSound(int index)
{
    SlotSoundManager::Instance().PlaySe(index);
}

} // namespace

void VarothSlotController::OnStart()
{
    // Both stay off until the first ReadyNextGame; a refused set-up turns only the exit back on.
    EnableExitAndHelp(false);
    m_goLoadingWait->SetActive(true);
}

void VarothSlotController::OnUpdate()
{
    if (Lumbra::Navigation::IsBackKeyDown()) {
        OnClickFinish();
    }
}

void VarothSlotController::OnPause()
{
    Log::Error("applicationWillResignActive or onPause");
}

void VarothSlotController::OnResume()
{
    Log::Error("applicationDidBecomeActive or onResume");
}

Task<bool> VarothSlotController::Setup()
{
    if (m_bDebugLoginScene && !Lumbra::LoginDataStore::Instance().IsLogined) {
        Lumbra::LoadScene(Lumbra::ESceneNames::Title);
        co_return false;
    }
    m_textureLoader = SingleCampaign::TextureLoader::Create("slot", kCachedPictures);
    if (Contains(Port<DevicePort>().Info().model, "iPad")) {
        for (const Ref<Canvas>& canvas : canvases) {
            canvas->match = 1;
        }
    }

    JsonObject answer;
    // A missing parameter becomes 0 and is still sent to the server. Text that is no number sends
    // nothing and leaves the answer empty, which counts as a refusal below.
    if (const auto slotId = ParseInt(Lumbra::ReceivedParameter::Take().Get("slot_mst_id", "0"))) {
        m_iSlotId = *slotId;
        answer = co_await Ask(fmt::format("initialize_fact?slot_mst_id={}", m_iSlotId));
    }
    if (IsRefusal(answer)) {
        m_goLoadingWait->SetActive(false);
        m_btnExit->SetInteractable(true);
        m_headerMenu->SetLock(true);
        co_await ShowRefusal(answer);
        co_return false;
    }
    play_per_medal = answer.GetInt("play_per_medal");
    max_bet_rate = answer.GetInt("max_bet_rate");
    co_await Dress(answer);
    if (const JsonObject status = answer.GetObject("status")) {
        ApplyStatus(status);
    }
    m_btnAuto->clicked.Add(this, &VarothSlotController::OnClickAuto);
    // Set before the refresh, which keeps the auto button dead as long as this is false.
    isSetUp = true;
    RefreshAutoButton();
    co_return true;
}

Task<bool> VarothSlotController::Play(int betRate)
{
    m_headerMenu->Close();
    Lock();
    // The last spin's characters may still be waiting out their 3 seconds. That reset runs at once
    // instead, or it could fire during this spin and remove its enemy.
    if (m_resetJobControllerAnim.IsRunning()) {
        m_resetJobControllerAnim.Stop();
        m_resetJobControllerAnim = Start(ResetCharacters(0s));
    }

    m_jsonPlayFact =
        co_await Ask(fmt::format("play_fact?slot_mst_id={}&bet_rate={}", m_iSlotId, betRate));
    if (IsRefusal(m_jsonPlayFact)) {
        // Auto-play ends as the window closes; the window takes every tap until then.
        m_btnAuto->SetInteractable(false);
        co_await ShowRefusal(m_jsonPlayFact);
        SetPlayLock(false);
        SetAutoPlay(AutoPlay::Off);
        OnSlotPlayFinished.Raise();
        co_return false;
    }
    prize_medal->Set(0);
    // With play_per_medal 10 and a rate of 3 this counts down by 30. The cast comes first, so the
    // product is made in double and cannot overflow an int.
    medal->CountBy(-static_cast<double>(play_per_medal) * betRate);
    PlaySlotSound(SlotSoundManager::kStake);
    co_await Wait(kPauseAfterStake);

    StartReels();
    co_await Wait(kSpinUpTime);
    // Only manual play gets live buttons. Ending counts as automatic here, so they stay dead for
    // that last spin as well.
    for (const Ref<Button>& button : m_btnStop) {
        button->SetInteractable(autoPlay == AutoPlay::Off);
    }
    co_return true;
}

bool VarothSlotController::StopRequest(int reel)
{
    // The value is the order of the stop, not the reel's number; it is empty when the reel
    // refuses, and then neither sound nor event follows.
    const std::optional<int> order = slot->StopReel(reel);
    if (order) {
        Lumbra::Cue::PlaySE("SE_PET_04");
        OnStopButtonPushed.Raise(*order);
    }
    return order.has_value();
}

bool VarothSlotController::ReadyNextGame()
{
    m_goLoadingWait->SetActive(false);
    EnableExitAndHelp(true);
    // Judged from the gauge value that AwardPrizes stored, so the spin that fills the gauge makes
    // the next one a fever spin.
    IsFever = m_fGaugeMax <= m_fGaugeCurrent;
    if (m_jsonPlayFact) {
        ApplyCharacters(m_jsonPlayFact.GetArray("chara_change"));
        m_resetJobControllerAnim.Stop();
        m_resetJobControllerAnim = Start(ResetCharacters(kCharacterResetDelay));
    }
    SetPlayLock(false);
    m_headerMenu->SetLock(false);
    // An auto-play that was asked to end turns off only here, once its spin is over, and the
    // result below is then false.
    if (autoPlay == AutoPlay::Ending) {
        SetAutoPlay(AutoPlay::Off);
    }
    return autoPlay == AutoPlay::On;
}

void VarothSlotController::OnClickAuto()
{
    // On ends by way of Ending, so the running spin finishes first. Presses while Ending, or while
    // a manual spin holds the lock, do nothing.
    if (m_bPlayLock && autoPlay == AutoPlay::On) {
        SetAutoPlay(AutoPlay::Ending);
    } else if (!m_bPlayLock && autoPlay == AutoPlay::Off) {
        SetAutoPlay(AutoPlay::On);
        OnStartAutoPlay.Raise();
    }
}

Task<bool> VarothSlotController::autoPlayKick(int betRate)
{
    // Locked through the pause, so that no panel can open between two automatic spins.
    Lock();
    co_await NextFrame();
    co_return co_await Play(betRate);
}

Routine VarothSlotController::autoPlayStop()
{
    co_await Wait(kAutoSpinTime);
    for (int reel = 0; reel < kReelCount;) {
        // A refused reel adds 0 and is tried again after the delay, so a reel is never skipped.
        // With the default 0.3 s and no refusal, the stops come 1.5, 1.8 and 2.1 s after the
        // start.
        reel += StopRequest(reel) ? 1 : 0;
        co_await Wait(m_fAutoPlayStopReelDelay);
    }
}

void VarothSlotController::OnClickStop(int reel)
{
    // The button goes dead only on success, so a tap that came too soon can be repeated.
    if (StopRequest(reel)) {
        m_btnStop[reel]->SetInteractable(false);
    }
}

void VarothSlotController::AllStop()
{
    for (int reel = 0; reel < kReelCount; ++reel) {
        OnClickStop(reel);
    }
}

void VarothSlotController::SetRateTable(int betRate) const
{
    m_oddsTable->SetRate(betRate);
}

void VarothSlotController::OnClickHelp(std::function<void()> onClosed)
{
    if (m_bPlayLock) {
        return;
    }
    // As for a spin, so that the menu neither stands over the help nor is still out after it.
    m_headerMenu->Close();
    Lock();
    // The scene can be unlocked while auto-play is On, between two spins; opening the help ends
    // it.
    SetAutoPlay(AutoPlay::Off);
    m_slotInfo->Show(Owned(this, [this, onClosed = std::move(onClosed)] {
        SetPlayLock(false);
        onClosed();
    }));
}

void VarothSlotController::OnClickFinish()
{
    if (!m_bPlayLock) {
        m_checkWindow->Initialize("遊戯場を終了します\n\nよろしいですか？",
                                  [] { Lumbra::Navigation::OpenPage("campaign/slot_campaign"); });
    }
}

void VarothSlotController::Lock()
{
    SetPlayLock(true);
    m_headerMenu->SetLock(true);
    // They do nothing while the scene is locked, and look it.
    EnableExitAndHelp(false);
}

bool VarothSlotController::CheckDiffReel() const
{
    return std::ranges::any_of(slot->reels,
                               [](const auto& reel) { return reel->CheckNearSymbolHolder(); });
}

void VarothSlotController::AtStop(int order, Owner owner, std::function<void()> action)
{
    // Filters by order: with 2 the action runs at the second stop, whichever reel that is.
    // OnRoundComplete drops the listener.
    OnStopButtonPushed.Add(std::move(owner), [order, action = std::move(action)](int stop) {
        if (stop == order) {
            action();
        }
    });
}

void VarothSlotController::OnProcessHit(const Kavrel::HitInfo& hit)
{
    BaseSlotGameUI::OnProcessHit(hit);
    // Without an index, -1 reaches GetSe, which gives 0, and nothing plays.
    PlaySlotSound(m_jsonPlayFact.GetInt("result_se_index", -1));
}

void VarothSlotController::OnRoundComplete()
{
    BaseSlotGameUI::OnRoundComplete();
    // Without this, the actions of this spin would run again in the next. It comes before
    // OnRoundCompleted, so listeners added by its handlers stay.
    OnStopButtonPushed.RemoveAll();
    OnRoundCompleted.Raise();
    Start(PresentResult());
}

Routine VarothSlotController::ShowRefusal(JsonObject answer)
{
    const std::string title =
        answer.ContainsKey("error_title") ? answer.GetString("error_title") : "エラー";
    return m_showError->Show(title, answer.GetString("error_message"));
}

Task<SpritePtr> VarothSlotController::LoadUiPicture(std::string fileName)
{
    return SlotPictures::Load(m_textureLoader, m_strPathUI, std::move(fileName));
}

Routine VarothSlotController::Dress(JsonObject answer)
{
    for (const SkinData& skin : skin_data_list) {
        if (const SpritePtr picture = co_await LoadUiPicture(answer.GetString(skin.skin_name))) {
            skin.image->SetSprite(picture);
        }
    }
    const SpritePtr medalIcon = co_await LoadUiPicture(answer.GetString("medal_image"));
    const SpritePtr itemIcon = co_await LoadUiPicture(answer.GetString("item_icon_image"));

    for (const JsonObject& entry : answer.GetArray("symbols").Objects()) {
        // No break after a match: every symbol object of that name gets the picture.
        for (const Ref<Kavrel::Symbol>& symbol : slot->symbolManager->symbols) {
            if (symbol->GetObject().Name() != entry.GetString("symbol")) {
                continue;
            }
            if (const SpritePtr picture = co_await SlotPictures::Load(
                    m_textureLoader, SlotPictures::kSymbolFolder, entry.GetString("image"))) {
                symbol->sprite = picture;
            }
        }
    }
    slot->symbolManager->Validate(*slot);

    m_oddsTable->Initialize(answer.GetArray("odds"), medalIcon, itemIcon, 1);
    m_imgItemIcon->SetSprite(itemIcon);
    m_slotInfo->Initialize(answer.GetArray("help"));
}

void VarothSlotController::ApplyStatus(const JsonObject& status)
{
    ApplyCharacters(status.GetArray("chara"));
    Lumbra::Cue::PlayBGM(status.GetString("bgm"));
    m_bgController->SetBackground(status.GetString("background_image"), m_textureLoader);
    if (const JsonObject gauge = status.GetObject("gauge")) {
        m_fGaugeCurrent = gauge.GetFloat("now");
        m_fGaugeMax = gauge.GetFloat("max");
        m_feverGauge->Initialize(m_fGaugeCurrent, m_fGaugeMax);
    }
    if (const JsonObject held = status.GetObject("prize")) {
        medal->Set(held.GetInt("medal_num"));
        medal->SetCountupSe(SlotSoundManager::kCountUp);
        item->Set(held.GetInt("item_num"));
    }
    prize_medal->Set(0);
}

void VarothSlotController::ApplyCharacters(const JsonArray& entries) const
{
    for (const JsonObject& entry : entries.Objects()) {
        for (const auto& character : {m_jobController, m_jobSupporter, m_jobEnemy}) {
            // The first name found within the type wins, and each entry goes to one character at
            // most.
            if (Contains(entry.GetString("type"), character->m_strControllerName)) {
                character->Initialize(entry);
                break;
            }
        }
    }
}

void VarothSlotController::StartReels()
{
    OnRoundStartPre.Raise();
    for (const JsonObject& entry : m_jsonPlayFact.GetArray("slot").Objects()) {
        for (int reel = 0; reel < kReelCount; ++reel) {
            // An entry {"reel2": 5} sets stops[1] to 5; only the lowest reel key in an entry
            // counts.
            if (const std::string key = fmt::format("reel{}", reel + 1); entry.ContainsKey(key)) {
                stops[reel] = entry.GetInt(key);
                break;
            }
        }
    }
    slot->SetManipulation(m_iRowIndex, stops);
    slot->Play();
    PlaySlotSound(SlotSoundManager::kReelStart);

    m_mcController->SetMagicCircle(*this, m_jsonPlayFact.GetArray("magic_circle"));
    // A debug script replaces a battle but does not add one: without this object no SlotBattle is
    // made.
    if (const JsonObject battle = m_jsonPlayFact.GetObject("battle")) {
        GetObject().Add<SlotBattle>().Initialize(
            *this, m_bIsDebug ? JsonObject::Parse(m_strTestBattle) : battle);
    }
    // Raised last, so that whatever the steps above register for stop 0 is already listening.
    OnStopButtonPushed.Raise(0);
}

Routine VarothSlotController::PresentResult()
{
    // Only a spin with a result sound delays its prizes, by 0.3 s unless the answer says
    // otherwise.
    if (m_jsonPlayFact.ContainsKey("result_se_index")) {
        co_await Wait(
            Seconds(m_jsonPlayFact.GetFloat("result_se_delay_time", kDefaultResultDelay)));
    }
    AwardPrizes();
    co_await Until([this] { return medal->IsIdle() && prize_medal->IsIdle() && item->IsIdle(); });
    co_await EndOfFrame();
    if (const JsonObject change = m_jsonPlayFact.GetObject("background_change")) {
        co_await m_bgController->BgChangeInstance(change, m_textureLoader);
    }
    OnSlotPlayFinished.Raise();
}

void VarothSlotController::AwardPrizes()
{
    for (const JsonObject& prize : m_jsonPlayFact.GetArray("prize").Objects()) {
        const int amount = prize.GetInt("num");
        if (prize.GetString("type") == "medal") {
            medal->CountBy(amount);
            prize_medal->CountTo(amount);
        } else if (prize.GetString("type") == "item") {
            item->CountBy(amount);
        }
    }
    if (const JsonObject gauge = m_jsonPlayFact.GetObject("gauge")) {
        m_fGaugeCurrent = gauge.GetInt("after");
        // A lower value than shown is set directly, otherwise the gain is added. Shown 80 and
        // after 20 sets 20; shown 80, after 95 and add 15 adds 15.
        if (m_fGaugeCurrent < m_feverGauge->Value()) {
            m_feverGauge->Set(m_fGaugeCurrent);
        } else {
            m_feverGauge->Add(gauge.GetInt("add"));
        }
    }
}

Routine VarothSlotController::ResetCharacters(Seconds delay)
{
    co_await Wait(delay);
    m_jobController->PlayAnimation("idle");
    m_jobSupporter->PlayAnimation("idle");
    m_jobEnemy->Remove();
}

void VarothSlotController::SetAutoPlay(AutoPlay mode)
{
    autoPlay = mode;
    // The comparison picks element 1 for On and 0 for Off and Ending, so the face changes as soon
    // as the player asks to end.
    m_btnAuto->GetObject().Get<Image>()->SetSprite(m_sprAutoArr[mode == AutoPlay::On]);
    RefreshAutoButton();
}

void VarothSlotController::SetPlayLock(bool locked)
{
    m_bPlayLock = locked;
    RefreshAutoButton();
}

void VarothSlotController::RefreshAutoButton() const
{
    // Live only where a press does something: switching on while the scene is free, or asking
    // a running auto-play to end.
    const bool isFree = autoPlay == AutoPlay::Off && !m_bPlayLock;
    // Off and locked is dead, On and locked is live, and Ending is dead until it becomes Off.
    m_btnAuto->SetInteractable(isSetUp && (isFree || autoPlay == AutoPlay::On));
}

void VarothSlotController::EnableExitAndHelp(bool enabled) const
{
    m_btnExit->SetInteractable(enabled);
    m_btnHelp->SetInteractable(enabled);
}
