/*
 * Turns the room's news into changes of the stored models and of the screen. ListenTo takes up
 * joins, departures and shared storage, and ListenInBattle the battle's broadcasts. This seat's
 * own join leads on to the requests for the initialize fact and the shared targets. When the
 * quest's end has dropped a request to rise again or to resign, its answer still updates the
 * member, but the player's own clock, buttons and failure screen are left alone.
 */
#include "campaign/room/RoomNotices.h"

#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/EventTimer.h"
#include "campaign/room/MasterClientObserver.h"
#include "campaign/room/PopupManagers.h"
#include "campaign/room/RoomLink.h"
#include "campaign/room/RoomStage.h"
#include "campaign/screen/ChatViewManager.h"
#include "foundation/util/StringUtil.h"

#include <algorithm>

namespace SingleCampaign {
namespace {

using namespace Structure;
using Store = UsoloDataStore;

void updateJoinMembersInfo(const std::string&, const JsonObject& payload)
{
    const auto join = Read<RoomJoinInfo>(payload);
    // The list is stored before the master changes, since that change can raise its event at once
    // and listeners then find the members up to date.
    Store::GetOrMakeModel<ActiveMembersInfo>()->active_member_uuids = join.active_member_uuids;
    MasterClientObserver::Instance().ChangeMasterClient(join.master_client_uuid);
}

/// The object in a storage change, whose quotes some relays escape once or twice more. Undoing
/// that unasked would spoil a text inside the object that holds a quote.
JsonObject StoredValue(const JsonObject& envelope)
{
    using StringUtil::UnescapeJson;
    const std::string text = Read<RoomSharedStorageEnvelope>(envelope).value;
    // The text is tried as it stands first. One like {\"is_during\":false}, backslashes included,
    // fails that and parses once they are undone. What parses in neither form comes out as an
    // empty object, which TakeDuringVarothAttack and TakeObtainedItems pass over.
    const JsonObject value = JsonObject::Parse(text);
    return value ? value : JsonObject::Parse(UnescapeJson(UnescapeJson(text)));
}

} // namespace

void RoomNotices::ListenTo(Lumbra::SocketClient& client)
{
    client.OnRoomJoinMe.Add(this, &RoomNotices::OnTrigger_RoomJoinMe);
    client.OnRoomJoinMember.Add(this, updateJoinMembersInfo);
    client.OnDisconnectMember.Add(this, &RoomNotices::OnTrigger_OnDisconnectMember);

    const auto follow = [&](const char* key, void (RoomNotices::*take)(const JsonObject&)) {
        // The member pointer is copied into the listener, which outlives this call.
        client.AddStorageChangeEventListener(
            this, key,
            [this, take](Uuid, const JsonObject& change) { (this->*take)(StoredValue(change)); });
    };
    follow(TargetEnemyInfo::STORAGE_KEY_NAME, &RoomNotices::TakeEnemyTargets);
    follow(RoomLink::kDuringVarothAttackKey, &RoomNotices::TakeDuringVarothAttack);
    follow(ObtainedItems::STORAGE_KEY_NAME, &RoomNotices::TakeObtainedItems);
}

void RoomNotices::ListenInBattle(Lumbra::SocketClient& client)
{
    client.AddEventListener(this, "response:chat_fact", &RoomNotices::OnTrigger_PostChatMessage);
    client.AddEventListener(this, "response:continue_info", &RoomNotices::OnTrigger_ContinueInfo);
    client.AddEventListener(this, "response:respawn_user", &RoomNotices::OnTrigger_RespawnUser);
    client.AddEventListener(this, "response:resign_user", &RoomNotices::OnTrigger_ResignUser);
    // A joint attack that the others begin once the quest is won, lost or out of time would open
    // over its end. One already under way when time runs out is played out first.
    client.AddEventListener(
        this, "response:varoth_attack_join", [this](Uuid, const JsonObject& join) {
            const bool isUnderWay = room.VarothAttackManager->IsAttackOngoing();
            // The shown end outranks an attack under way: a join that comes after time has run out
            // in mid-attack is still taken, but none is once the end is shown.
            if (!room.HasEnded() && (!room.IsDecided() || isUnderWay)) {
                room.VarothAttackManager->Join(Read<VarothAttackJoinInfo>(join));
            }
        });
    client.AddEventListener(this, "response:varoth_attack_fire",
                            [this](Uuid, const JsonObject& fire) {
                                room.VarothAttackManager->Fire(Read<VarothAttackFireInfo>(fire));
                            });
}

void RoomNotices::OnTrigger_RoomJoinMe(Uuid sender, const JsonObject& payload)
{
    updateJoinMembersInfo(sender, payload);
    room.stage->RequestInitializeFact();
    // Targets shared before this seat joined would otherwise stay unknown here until their next
    // change. The value comes in through TakeEnemyTargets.
    room.link->AskForShared(TargetEnemyInfo::STORAGE_KEY_NAME);
}

void RoomNotices::OnTrigger_OnDisconnectMember(Uuid, const JsonObject& payload)
{
    const auto departure = Read<DisconnectMemberInfo>(payload);
    // The one who left may have been the master and this client may follow him, so the role is
    // settled before the targets are shared below.
    MasterClientObserver::Instance().ChangeMasterClient(departure.master_client_uuid);

    const auto members = Store::GetModel<ActiveMembersInfo>();
    const auto targets = Store::GetModel<TargetEnemyInfo>();
    if (members && members->HasMember(departure.uuid)) {
        // Targets go by battle user id but the departure by uuid, so the member is looked up
        // before DisconnectApply, after which the uuid may no longer find him.
        if (targets) {
            targets->Remove(members->FindByUUID(departure.uuid)->usolo_battle_user_data_id);
        }
        members->DisconnectApply(departure.uuid);
    }
    if (targets) {
        room.SendSynchronizeEnemyTargetData();
        room.OnChangedEnemyTargetCounts.Raise();
    }
}

void RoomNotices::OnTrigger_PostChatMessage(Uuid, const JsonObject& payload)
{
    // True only for this seat's own messages; those of the others are still shown.
    if (room.link->IsDroppedAnswer()) {
        return;
    }
    const auto members = Store::GetModel<ActiveMembersInfo>();
    for (const auto& [key, value] : payload) {
        const JsonObject entry = value.AsObject();
        const auto memberId = ParseInt(key);
        const auto member = members && memberId ? members->GetMemberInfoById(*memberId) : nullptr;
        // The keys are member ids as text. An entry with another key, an unknown member or no text
        // is passed over, and the rest still apply.
        if (!member || !entry.Get("message").IsString()) {
            continue;
        }
        // Pluses become spaces before the percent codes are decoded: "a+b%2Bc" gives "a b+c",
        // while the other order would lose the real plus.
        const std::string message = PercentDecode(ReplaceAll(entry.GetString("message"), "+", " "));
        room.ChatViewManager->ApplyPostedMessage(*member, message);
        if (entry.GetBoolean("is_record_log")) {
            room.UsoloViewManager->SendChatMessage(message, *member);
        }
    }
}

void RoomNotices::OnTrigger_ContinueInfo(Uuid, const JsonObject& payload)
{
    // Once the quest is over, an offer to rise again that was on its way is of no use.
    if (room.IsOver()) {
        return;
    }
    // ErrorPopupManager keeps this notice from opening over the panel, but one that is already
    // open has to be taken away here.
    room.errorPopup->HideLowSPError();
    room.UsoloViewManager->ShowContinueDialog(Read<ContinueInfo>(payload));
}

void RoomNotices::OnTrigger_RespawnUser(Uuid, const JsonObject& payload)
{
    const std::vector<MemberInfo> returned = Read<RespawnUserInfo>(payload).respawn_user;
    const auto members = Store::GetOrMakeModel<ActiveMembersInfo>();
    members->UpdateMembersInfo(returned);
    room.UsoloViewManager->RespawnApply(returned);

    // Every seat sees the player rise, also when the quest's end has dropped his ask; only then
    // does his own battle not go on.
    const auto id = &MemberInfo::usolo_battle_user_data_id;
    // Matched by id, because the returned records are freshly read and are not the store's own
    // objects.
    if (members->me && std::ranges::count(returned, *members->me.*id, id) > 0 &&
        !room.link->IsDroppedAnswer()) {
        // Does nothing if the clock already runs, so its rhythm is not disturbed.
        room.timer->StartTickTimer();
        room.UsoloViewManager->ReleaseBlockAllSkillBtn();
        room.VarothAttackManager->SetControllable(true);
    }
}

void RoomNotices::OnTrigger_ResignUser(Uuid, const JsonObject& payload)
{
    const auto members = Store::GetOrMakeModel<ActiveMembersInfo>();
    for (const JsonObject& record : payload.GetArray("array").Objects()) {
        const int id = Read<MemberInfo>(record).usolo_battle_user_data_id;
        const auto member = members->GetMemberInfoById(id);
        if (!record || !member) {
            continue;
        }
        member->hp = 0;
        room.UsoloViewManager->UpdateMemberStatus();
        // A resignation that the quest's end has dropped falls on every seat, but the end that
        // shows here is the one that decided it.
        if (member == members->me && !room.link->IsDroppedAnswer()) {
            // The clock stops before the failure is shown, so that no further tick acts for a
            // player who has given up.
            room.timer->StopTickTimer();
            room.UsoloViewManager->QuestFailureApply();
        }
    }
}

void RoomNotices::TakeEnemyTargets(const JsonObject& value)
{
    Store::GetOrMakeModel<TargetEnemyInfo>()->Update(value);
    // Raised after the update, so that listeners count the new targets.
    room.OnChangedEnemyTargetCounts.Raise();
}

void RoomNotices::TakeDuringVarothAttack(const JsonObject& value)
{
    // The value itself is tested first, so that an unreadable one does not lift the block as if it
    // had said false. A true changes nothing here.
    if (value && !value.GetBoolean("is_during")) {
        room.UsoloViewManager->VABlockPopUp->SetActive(false);
    }
}

void RoomNotices::TakeObtainedItems(const JsonObject& value)
{
    // An unreadable value leaves the shown counts as they are.
    if (value) {
        room.UsoloViewManager->UpdateDropObjectCounts(Read<ObtainedItems>(value));
    }
}

} // namespace SingleCampaign
