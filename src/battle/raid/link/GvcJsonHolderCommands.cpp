// The link's commands and the requests of the panels.

#include "battle/common/panels/ChangeVanguard.h"
#include "battle/common/panels/DeckChange.h"
#include "battle/common/screen/SkillPanel.h"
#include "battle/raid/enemy/GvcEnemyManager.h"
#include "battle/raid/link/GvcJsonHolder.h"
#include "battle/raid/screen/GvcMain.h"
#include "battle/raid/screen/GvcUIBtnObjects.h"
#include "engine/data/Text.h"
#include "foundation/net/WWWClient.h"

namespace {

// The server's refusal codes with the messages shown for them. A code that is not listed is shown
// as it came.
constexpr std::pair<std::string_view, const char*> kDeckRefusals[] = {
    {"MULTIPLE_ACCESS", "短時間に複数行動することは出来ません"},
    {"INVALID_DECK", "不正なデッキです"},
    {"DECK_CHANGE_UNAVAILABLE", "討伐戦の時間ではありません"},
    {"DECK_CHANGE_LIMIT_OVER", "回数オーバーです。"},
    {"DECK_CHANGE_USER_SP_SHORT", "SPが不足しています。"},
    {"DECK_CHANGE_ERROR", "通信エラーです。"},
};

} // namespace

std::string GvcJsonHolder::TargetQuery() const
{
    // Read while the request is being put together, so a change of target after that does not
    // redirect a command already sent.
    return "enemy_id=" + std::to_string(MainClass->EnemyManager->GetEnemyRankOnTarget());
}

Task<bool> GvcJsonHolder::Send(std::string path, std::string action, Wheel wheel)
{
    if (wheel == Wheel::Shown) {
        MainClass->LoadOn();
    }
    const std::string error = (co_await WWWClient::GetJson(Url(path))).GetString("error");
    if (!error.empty()) {
        // Only a refusal takes the icon off here, to clear the screen for the message. After a
        // success it stays until syncStatus has its answer.
        if (wheel == Wheel::Shown) {
            MainClass->LoadOff();
        }
        uiObjects->ErrorPopUpOpen(error);
    }
    // The refresh follows a refusal too, so the screen returns to what the server holds. It is
    // started and not awaited, so the caller goes on as soon as the command itself is answered.
    Start(syncStatus(action));
    co_return !error.empty();
}

void GvcJsonHolder::AttackActionReceiver()
{
    Start(Send("attack_fact?" + TargetQuery(), "attack", Wheel::Shown));
}

Routine GvcJsonHolder::SkillFact(std::string cardDataId)
{
    const std::string path =
        "skill_fact?card_data_id=" + PercentEncode(cardDataId) + '&' + TargetQuery();
    // Until the answer, polls may still list the card, with the points from before its cost.
    uiObjects->skillPanel->AwaitAnswer(cardDataId);
    // After a refusal the panel's buttons come back without a wait, as no skill was used.
    if (co_await Send(path, "card_throw", Wheel::Shown)) {
        uiObjects->skillPanel->ButtonOnInSkill(0s);
    }
    // Closes what AwaitAnswer opened, whether or not the command was refused; without it the panel
    // would go on treating the card as awaited.
    uiObjects->skillPanel->Answered(cardDataId);
}

void GvcJsonHolder::ArtActionReceiver(const std::string& artId)
{
    // The bare command is the key and the id only part of the path, so an art with another id is
    // held back as well while one is awaited.
    StartOnce(kArtCommand, Send(std::string(kArtCommand) + "?art_id=" + PercentEncode(artId),
                                "own_arts_start", Wheel::Unused));
}

RoutineHandle GvcJsonHolder::HPrecoverReceiver()
{
    return StartOnce(kRecoveryCommand, Send(kRecoveryCommand, "recover", Wheel::Shown));
}

void GvcJsonHolder::vanguardChangeReceiver(const std::string& uid)
{
    StartOnce(kPartySequenceCommand,
              Send(std::string(kPartySequenceCommand) + "?target_uid=" + PercentEncode(uid), "",
                   Wheel::Unused));
}

RoutineHandle GvcJsonHolder::vanguardChangeListReceiver()
{
    return StartOnce(kPartyListCommand, Ask(kPartyListCommand, [this](const JsonObject& list) {
                         // Without a list the panel stays shut.
                         if (list) {
                             uiObjects->partyOrder->Initialize(list);
                         }
                     }));
}

RoutineHandle GvcJsonHolder::DeckChangePopupReceiver()
{
    return StartOnce(kDeckListCommand, Ask(kDeckListCommand, [this](const JsonObject& list) {
                         if (list) {
                             uiObjects->deckChange->OpenDeckChange(list);
                         }
                     }));
}

Routine GvcJsonHolder::cardRefillFact()
{
    const JsonObject reply = co_await WWWClient::GetJson(Url("charge_fact"));
    // No reply at all leaves the raid, whereas a refusal is only carried along to be shown after
    // the refresh.
    if (!reply) {
        moveToMypage();
        co_return;
    }
    co_await RefreshCards("card_refill", reply.GetString("error"));
}

Routine GvcJsonHolder::deckChangeFact(std::string deckId)
{
    const JsonObject reply =
        co_await WWWClient::GetJson(Url("change_deck_fact?deck_data_id=" + PercentEncode(deckId)));
    if (!reply) {
        // Unlike a failed refill, a deck change without a reply ends quietly, with no refresh and
        // no change of page.
        co_return;
    }
    std::string error = reply.GetString("error");
    for (const auto& [code, message] : kDeckRefusals) {
        // A listed code is shown at once and then cleared, so that RefreshCards does not open a
        // second message. "INVALID_DECK" thus goes on as an empty error, while an unknown code
        // goes on unchanged and is shown there.
        if (code == error) {
            uiObjects->ErrorPopUpOpen(message);
            error.clear();
        }
    }
    co_await RefreshCards("deck_change", error);
}

Routine GvcJsonHolder::RefreshCards(std::string action, std::string error)
{
    const JsonObject answer = co_await RefreshAfter(action);
    // The message waits for the answer but comes before Apply, which may leave the page or load
    // another stage.
    if (!error.empty()) {
        uiObjects->ErrorPopUpOpen(error);
    }
    // Redrawing only the cards leaves the formation as it is until the next full refresh, but the
    // reply's actions are still sorted and an enemy's action still played.
    Apply(answer, Redraw::Cards);
}

// The raid reads neither answer: the call always says that it was sent, and after a post the chat
// is read again, so that the list shows what the server kept.
void GvcJsonHolder::NotifyToMemberReceiver()
{
    StartOnce(kCallCommand,
              CallMembers(uiObjects, "軍団員へ討伐戦参加をお願いする\nプッシュ通信を送信しました。",
                          PostAnswer::Unread));
}

void GvcJsonHolder::SendText(const std::string& text, AnswerHandler onComplete)
{
    // The log read after the post, which a read still under way may not hold.
    StartOnce(kChatCommand, PostChat(uiObjects, text, PostAnswer::Unread, [this, onComplete](bool) {
                  // Started directly and not through StartOnce, so a read already under way cannot
                  // take its place. It runs whatever the post's result was.
                  Start(Ask(kChatLogRequest, onComplete));
              }));
}

void GvcJsonHolder::RecieveText(AnswerHandler onComplete)
{
    StartOnce(kChatLogRequest, Ask(kChatLogRequest, std::move(onComplete)));
}

void GvcJsonHolder::GetSituation(AnswerHandler onComplete)
{
    Start(Ask("battle_history/?is_newline_chg=1", std::move(onComplete)));
}

void GvcJsonHolder::LoadOrFindTexture(const std::string& url,
                                      std::function<void(TexturePtr)> onLoaded)
{
    LoadCachedThenFresh(url, std::move(onLoaded));
}
