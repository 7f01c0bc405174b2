#pragma once

#include "engine/data/Json.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "foundation/presentation/SpMeter.h"

#include <functional>

using AnswerHandler = std::function<void(const JsonObject&)>;
/// Learns whether a chat post was taken, and gets the chat log read after it.
using PostHandler = std::function<void(bool taken, const JsonObject& chat)>;

/// What the chat, log, deck and party-order panels need of a battle's server link.
class IPanelLink {
public:
    /// May call back twice: with a cached picture, then with the fresh one, or with none when
    /// that cannot be had.
    virtual void LoadOrFindTexture(const std::string& url,
                                   std::function<void(TexturePtr)> onLoaded) = 0;

    /// Asks for the chat log.
    virtual void RecieveText(AnswerHandler onComplete) = 0;
    /// Posts to the chat, and then asks for the chat log.
    virtual void SendText(const std::string& text, AnswerHandler onComplete) = 0;
    /// Whether a post still awaits the server's answer, until which no other goes.
    virtual bool IsPostAwaited() const = 0;
    /// Asks for the battle history.
    virtual void GetSituation(AnswerHandler onComplete) = 0;

    /// Asks for the members of the other row, and answers with `ChangeVanguard::Initialize`; a
    /// second ask while the first is unanswered waits for that one. Ends with the answer shown.
    virtual RoutineHandle vanguardChangeListReceiver() = 0;
    /// These two send a change unless one of its kind still awaits its answer.
    virtual void vanguardChangeReceiver(const std::string& uid) = 0;
    virtual void DeckChangeReceiver(const std::string& deckId) = 0;
    /// Whether a request of that name still awaits its answer: a change of rows or of decks, or
    /// the deck list.
    virtual bool IsAwaited(std::string_view command) const = 0;

protected:
    ~IPanelLink() = default;
};

/// What the panels show of the player.
struct PlayerState {
    int id = 0;
    SkillPoints sp;
    bool isVanguard = false;
    bool isBattleTime = false;
    /// The skill points that a change of rows costs.
    double rowChangeCost = 0;
};

/// Gives the player's state at the moment of the call.
using PlayerSource = std::function<PlayerState()>;
