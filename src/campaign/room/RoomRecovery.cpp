/*
 * Brings a battle back by asking the server for its main view again or by opening the whole scene
 * anew, and closes the room on the way out. Disconnects, pauses and forced reloads stop the clock;
 * the answer to the new request then goes to the controller's OnReceived_MainView, and OnRestored
 * takes the signs away once the battlefield stands. The battle's id comes from the stored
 * MainViewInfo or, on resuming, from the settings that Pause wrote. Beside this runs a watch on
 * the battle's start, which ends in an offer to reconnect or leave.
 */
#include "campaign/room/RoomRecovery.h"

#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackViewManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/EventTimer.h"
#include "campaign/room/PopupManagers.h"
#include "campaign/room/RestApi.h"
#include "campaign/room/RoomStage.h"
#include "campaign/screen/ChatViewManager.h"
#include "campaign/screen/SuspendPopupManager.h"
#include "engine/data/StoredSettings.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/RequestContainer.h"
#include "foundation/platform/NativeDialogManager.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/realtime/SocketClient.h"
#include "foundation/util/StringUtil.h"
#include "shell/Navigation.h"

namespace SingleCampaign {
namespace {

using namespace Structure;
using namespace Lumbra;
using RestApi::emergencyEscape;
using Store = UsoloDataStore;

constexpr char kErrorTitle[] = "通信エラー";

std::string MainViewPath(int battleId)
{
    return fmt::format("usolo_api/main_view?usolo_battle_data_id={}", battleId);
}

} // namespace

RoomRecovery::RoomRecovery(BehaviourController& controller) : room(controller)
{
    // A reload that the quest's end drops, answered or failed, brings no battle back: its sign
    // goes with it.
    RequestContainer::Dropped().Add(this, [this] {
        // Pause shows the same sign, so it is hidden here just when a forced reload was waiting
        // behind it.
        if (std::exchange(isReloading, false)) {
            SuspendPopupManager::Instance()->Hide();
        }
    });
}

void RoomRecovery::ListenTo(SocketClient& client, const BattleInfo& battle)
{
    client.AddEventListener(this, "disconnect", &RoomRecovery::OnTrigger_Disconnect);
    // The old watch ends even when the new battle sets no wait, so one begun for an earlier seat
    // cannot raise its alert later.
    StopWatch();
    if (battle.watch_wait_seconds > 0) {
        watchRoutine = room.Start(watchBattleStart(battle));
    }
}

// The battle is taken by value because the routine sleeps past the end of ListenTo, which has it
// by reference. With a wait of 60 the status is looked at once, 60 seconds on; anything but
// InInitialize means that the battle came up.
Routine RoomRecovery::watchBattleStart(BattleInfo battle)
{
    co_await Wait(Seconds(battle.watch_wait_seconds));
    if (room.stage->Status() != EStageStatus::InInitialize) {
        co_return;
    }
    OfferReconnect(battle.watch_failure_transition_url);
}

void RoomRecovery::FailBattleStart()
{
    // A watch left running could raise the same alert a second time. Without a stored main view
    // the page is empty, and cancelling the alert then changes nothing.
    StopWatch();
    const auto mainView = Store::GetModel<MainViewInfo>();
    OfferReconnect(mainView ? mainView->battle.watch_failure_transition_url : "");
}

void RoomRecovery::OfferReconnect(std::string_view failurePage)
{
    // The alert is answered after this call has returned, so it keeps its own string and not the
    // view it was given.
    const std::string page = StringUtil::StripJsonMetaChars(std::string(failurePage));
    NativeDialogManager::Instance().CreateAlert(
        kErrorTitle, "通信エラーによって進撃を開始できませんでした。", "再接続", "キャンセル",
        Owned(room, [this, page](bool reconnects) {
            if (reconnects) {
                room.ForceReload();
            } else if (!page.empty()) {
                Leave(page);
            }
        }));
}

void RoomRecovery::OnRestored()
{
    // Clearing the flag calls off the rejoin: a RejoinIfStillCutOff that is still waiting wakes,
    // finds it false and ends.
    isDisconnected = false;
    room.disconnectPopup->Hide();
    SuspendPopupManager::Instance()->Hide();
}

void RoomRecovery::OnTrigger_Disconnect(const std::string&)
{
    room.disconnectPopup->Show();
    room.timer->StopTickTimer();
    isDisconnected = true;
    room.Start(RejoinIfStillCutOff());
}

Routine RoomRecovery::RejoinIfStillCutOff()
{
    // A short cut needs no new request. Cut at 0 and restored at 9 seconds, the routine wakes at
    // 15 and ends; still cut, it asks for the main view of the same battle.
    co_await Wait(AUTO_RELOAD_SECOND);
    if (!isDisconnected) {
        co_return;
    }
    if (const auto mainView = Store::GetModel<MainViewInfo>()) {
        RequestMainView(mainView->battle.usolo_battle_data_id);
    } else {
        emergencyEscape();
    }
}

void RoomRecovery::RequestMainView(int battleId)
{
    RestApi::GetJson(room, MainViewPath(battleId),
                     [this](const JsonObject& answer) { room.OnReceived_MainView(answer); });
}

void RoomRecovery::ReconnectPopup_OnReconnect()
{
    // The flag is set just before the scene opens, so further presses are ignored from then on,
    // while a press that ended in the escape leaves it unset.
    if (room.isRebuilding) {
        return;
    }
    const auto mainView = Store::GetModel<MainViewInfo>();
    Halt();
    room.close();
    if (room.transitionReceivedParameter) {
        ReceivedParameter::Store(*room.transitionReceivedParameter);
    } else if (mainView) {
        ReceivedParameter::Store(
            {{kBattleIdKey, std::to_string(mainView->battle.usolo_battle_data_id)}});
    } else {
        Log::Error("ReConnect, not received mainViewInfo.");
        emergencyEscape();
        return;
    }
    room.isRebuilding = true;
    Navigation::OpenScene(GlobalDefine::NameOf(EAssetBundleSceneNames::SingleCampaign));
}

void RoomRecovery::Halt() const
{
    // The timer may be absent. The routines stopped below include the start watch and a waiting
    // rejoin, as both were begun through room.Start.
    if (room.timer) {
        room.timer->StopTickTimer();
    }
    room.StopAllRoutines();
}

void RoomRecovery::Pause()
{
    StoredSettings& settings = Service<StoredSettings>();
    // Resume finds the battle by these ids. Without a main view, a battle id stored earlier will
    // do; with neither there is nothing to come back to.
    if (const auto mainView = Store::GetModel<MainViewInfo>()) {
        settings.SetInt(kBattleIdKey, mainView->battle.usolo_battle_data_id);
        settings.SetInt(kUserIdKey, mainView->user.usolo_battle_user_data_id);
    } else if (!settings.Has(kBattleIdKey)) {
        Log::Error("MainViewInfo Model is null");
        emergencyEscape();
        return;
    }
    room.close();
    Halt();
    SuspendPopupManager::Instance()->Show();
}

void RoomRecovery::Resume()
{
    const StoredSettings& settings = Service<StoredSettings>();
    if (!settings.Has(kBattleIdKey)) {
        emergencyEscape();
    } else if (room.isResigned && settings.Has(kUserIdKey)) {
        TransitionResultWebPage(false);
    } else {
        RequestMainView(settings.GetInt(kBattleIdKey));
    }
}

void RoomRecovery::ForceReload(int battleId)
{
    if (battleId == BattleInfo::INVALID_USOLO_BATTLE_DATA_ID) {
        emergencyEscape();
        return;
    }
    // An id of 0 stands for the battle in the store: with 812 stored, 0 becomes 812, while a 5
    // passed in stays 5.
    if (battleId == 0) {
        const auto mainView = Store::GetModel<MainViewInfo>();
        if (!mainView) {
            return;
        }
        battleId = mainView->battle.usolo_battle_data_id;
    }
    // Once the quest is won, lost or out of time, the battle is not rebuilt under its end, nor is
    // that covered by a word on why.
    if (room.IsDecided()) {
        return;
    }
    if (room.isResigned) {
        room.errorPopup->ShowErrorMessage("降参後は更新できません。");
        return;
    }
    room.OnForceReload.Raise();
    // Halt comes before the request, so that the request is not among the things it stops.
    Halt();
    isReloading = true;
    RestApi::GetJson(room, MainViewPath(battleId),
                     [this](const JsonObject& answer) { OnReloaded(answer); });
    SuspendPopupManager::Instance()->Show();
}

void RoomRecovery::OnReloaded(const JsonObject& answer)
{
    isReloading = false;
    const MainViewInfo mainView = MainViewInfo::From(answer);
    const ViewManager& view = *room.UsoloViewManager;
    // While a joint attack holds the field the answer is put aside. The clock that Halt stopped is
    // started again here, because no rebuild follows to do it.
    if (view.VABlockPopUp->IsActive() || room.VarothAttackManager->IsAttackOngoing()) {
        room.timer->StartTickTimer();
        SuspendPopupManager::Instance()->Hide();
        return;
    }
    // No attack is running at this point, so a background still shown when no lock is left is a
    // remnant, and goes before the field is rebuilt.
    if (mainView.battle.lock_sec == 0 && view.jointAttackView->IsBackgroundShown()) {
        room.VarothAttackManager->Abort();
    }
    room.close();
    room.OnReceived_MainView(answer);
}

void RoomRecovery::OnTrigger_CauseError(const JsonObject& payload, bool isDropped)
{
    const auto error = Read<ReflectorCauseError>(payload);
    // A request that the battle has overtaken is turned down with 422, before the end or after it;
    // nothing is shown or logged for it.
    if (error.http_status_code == "422") {
        return;
    }
    // What else the room refuses once the quest is decided, as the end of its last wave or a joint
    // attack played out after the time limit, neither leads away from its end nor covers it; what
    // was dropped at the end, such as a command sent before it, is not even logged.
    if (room.IsDecided()) {
        if (isDropped) {
            return;
        }
        Log::Write(fmt::format("the room refused a request after the end: {} {} {}",
                               error.http_status_code, error.error_message, error.user_message));
        return;
    }
    // With this error, user_message carries the page to open and not words to show.
    if (error.error_message == "E_HTTP_REDIRECT") {
        Navigation::OpenPage(error.user_message);
        return;
    }
    const std::string message =
        error.user_message.empty() ? "エラーが発生しました。" : error.user_message;
    // Under the loading cover the refusal is a native alert that leads out of the scene, and its
    // handle is kept for CloseRefusalAlert. With the cover gone, the message is shown within the
    // room and the player stays.
    if (room.UsoloViewManager->IsShowLoadingWrapper()) {
        refusalAlert = NativeDialogManager::Instance().CreateAlert(
            kErrorTitle, message, RestApi::kEscapeLabel, Owned(room, emergencyEscape));
    } else {
        room.errorPopup->ShowErrorMessage(message);
    }
}

void RoomRecovery::CloseRefusalAlert()
{
    NativeDialogManager::Close(std::exchange(refusalAlert, {}));
}

void RoomRecovery::TransitionResultWebPage(bool victory)
{
    const auto mainView = Store::GetModel<MainViewInfo>();
    // After a pause the store may hold no main view, and the stored user id stands in. User 57
    // losing opens usolo/result?usolo_battle_user_data_id=57&result=2; a win ends in result=1.
    const int userId = mainView ? mainView->user.usolo_battle_user_data_id
                                : Service<StoredSettings>().GetInt(kUserIdKey);
    room.ChatViewManager->Cancel();
    Leave(fmt::format("usolo/result?usolo_battle_user_data_id={}&result={}", userId,
                      victory ? 1 : 2));
}

void RoomRecovery::Leave(std::string_view path)
{
    if (!std::exchange(hasLeft, true)) {
        room.close();
        Navigation::OpenPage(path);
    }
}

} // namespace SingleCampaign
