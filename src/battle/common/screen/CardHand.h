#pragma once

#include "battle/common/screen/CardParam.h"
#include "engine/scene/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

/// One place in the hand, with the card that lies in it.
struct CardSlot {
    /// Whether it shows a card that can be opened.
    bool HoldsCard() const { return frame->IsEnabled(); }
    /// Whether it shows a card that the points were last seen to cover, which is what takes a tap.
    bool IsLive() const { return isAffordable && HoldsCard(); }
    /// Shows the card's frame and cost, or else the blank beneath it.
    void SetFaceUp(bool isFaceUp) const;

    CardParam card;
    Ref<Image> core;
    Ref<Image> frame;
    Ref<Image> icon;
    Ref<Label> cost;
    Ref<Object> costMark;
    Ref<Button> listener;
    /// Runs down over the cool-down, and swallows taps meanwhile.
    Ref<Image> cover;
    /// Whether the points of the last look cover the card, judged at that look or at its deal.
    bool isAffordable = true;
};

/// The player's five skill cards, their cool-down, and the buttons that refill an empty hand.
class CardHand : public Component {
public:
    static constexpr int kSize = 5;

    struct Deal {
        /// Also draws anew the slots whose card is the same.
        bool forcedReplace = true;
        /// Leaves alone the slot of the card that has just been used, and of each unanswered card.
        bool holdsBackUsedCard = false;
        /// Empties the slot that holds the card just used, as if the deck had no card for it.
        bool emptiesUsedCard = false;
        /// Whether new pictures appear one after another.
        bool isStaggered = true;
    };

    /// Lays out a deck's "card_list".
    void Fill(const JsonArray& cards, Deal deal);
    /// Greys the cards that cost more than `sp`. A card dealt later is judged by the same points,
    /// until the next look.
    void ShowUsable(int sp);
    /// Offers a refill for an empty hand, beside a deck change if that is allowed.
    void OfferRefill(bool isEmpty, bool canDeckChange) const;
    bool IsRefillOffered() const;
    void SetRefillUsable(bool isUsable) const;
    /// Turns a card face down until the next deal.
    void Spend(const std::string& cardDataId);
    /// Keeps a card's cost aside from the points from when its skill is sent, and holds the card
    /// back from every deal that holds back used cards, also after another is used.
    void AwaitAnswer(const std::string& cardDataId);
    /// Gives back a card for dealing once its skill is answered; with none named, the oldest.
    void Answered(const std::optional<std::string>& cardDataId);
    /// Gives back every card whose answer can no longer come.
    void ForgetUnanswered()
    {
        UsedCardDataId.clear();
        unansweredCards.clear();
    }
    /// The player's points in a context, under the battle's key, less the costs of the skills still
    /// unanswered, in the order they were sent. The server takes a card's cost as it takes the
    /// card, so only a card that the context's deck still lists is yet to be paid for.
    int SpLeft(const JsonObject& context, std::string_view spKey) const;
    /// Covers the cards for some real time, in place of any cool-down that runs. 0 uncovers them.
    void CoolDown(Seconds duration);

    std::array<CardSlot, kSize> slots;
    Ref<Button> CardRefill;
    Ref<Button> CardRefillHalf;
    Ref<Button> MiniDeckChangeBtn;
    /// Shows the picture of a card id in an object's image, a while after it has arrived.
    std::function<void(Object&, const std::string&, Seconds)> loadPicture;

    /// Whether the cool-down also covers the card that has just been used.
    bool coversUsedCard = false;
    bool IsCoveringCard = false;
    std::string UsedCardDataId;
    struct Unanswered {
        std::string cardDataId;
        int cost = 0;
    };
    /// The cards whose skills have been sent and not answered yet, oldest first, for a battle
    /// whose player may use another card before the server has answered the first.
    std::vector<Unanswered> unansweredCards;

private:
    void Place(CardSlot& slot, CardParam card, Seconds pictureDelay) const;
    /// Colours a slot and sets whether it takes taps by `seenSp`.
    void Judge(CardSlot& slot) const;
    Routine Cover(Seconds duration);

    RoutineHandle coolDown;
    /// The points at the last look; before any, every card counts as covered.
    int seenSp = std::numeric_limits<int>::max();
};
