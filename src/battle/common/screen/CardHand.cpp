/*
 * Keeps the hand of card slots in step with the server's deck while used skills await their
 * answers. Spend turns a used card down and remembers it in UsedCardDataId, AwaitAnswer notes its
 * cost, and Answered lets go of both; in between, Fill can hold the card back and SpLeft takes its
 * cost off the points. Judge dims and enables a slot by the points last seen, and Cover lays a
 * timed cover over the cards, telling the others through IsCoveringCard.
 */
#include "battle/common/screen/CardHand.h"

#include "engine/core/Time.h"
#include "foundation/util/ImageUtil.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr std::string_view kAtlas = "Image/uiAtlas";
constexpr int kFrameKinds = 3;
constexpr int kFinalEvolutionIcon = 4;
constexpr Seconds kPictureDelay = 0.1s;
constexpr Color kDimPicture = Color::Grey(1.0 / 3);
constexpr Color kDimFrame = Color::Bytes(50, 50, 50);

} // namespace

void CardSlot::SetFaceUp(bool isFaceUp) const
{
    core->SetEnabled(isFaceUp);
    frame->SetEnabled(isFaceUp);
    icon->SetEnabled(isFaceUp);
    cost->SetText(isFaceUp ? std::to_string(card.cardCost) : "");
    costMark->SetActive(isFaceUp);
}

void CardHand::Fill(const JsonArray& cards, Deal deal)
{
    for (int index = 0; index < kSize; ++index) {
        CardSlot& slot = slots[index];
        const bool holdsUsedCard =
            !UsedCardDataId.empty() && slot.card.cardDataId == UsedCardDataId;
        if (index >= cards.Length() || (deal.emptiesUsedCard && holdsUsedCard)) {
            slot.card = {};
            slot.SetFaceUp(false);
            slot.listener->SetInteractable(false);
            slot.cover->SetActive(false);
            continue;
        }
        CardParam card = CardParam::Read(cards[index].AsObject());
        // A held-back card leaves its slot as it is, so a context that still lists the card does
        // not turn it up again.
        const bool isHeldBack =
            deal.holdsBackUsedCard &&
            (card.cardDataId == UsedCardDataId ||
             std::ranges::count(unansweredCards, card.cardDataId, &Unanswered::cardDataId) > 0);
        // Staggered, the slot at index 3 waits 0.3 seconds for its picture and the first none;
        // otherwise each waits 0.1.
        if (!isHeldBack && (deal.forcedReplace || card.cardMstId != slot.card.cardMstId)) {
            Place(slot, std::move(card), kPictureDelay * (deal.isStaggered ? index : 1));
        }
    }
}

void CardHand::Place(CardSlot& slot, CardParam card, Seconds pictureDelay) const
{
    // Attributes 1 to 3 keep their number and then repeat, so 4 gives frame 1 and 5 gives frame 2.
    // Widening first keeps the subtraction from overflowing at the lowest int.
    const std::int64_t frame = (std::int64_t{card.attribute} - 1) % kFrameKinds + 1;
    const int icon = card.isFinalEvol ? kFinalEvolutionIcon : card.attribute;
    slot.card = std::move(card);
    slot.frame->SetSprite(ImageUtil::GetSprite(kAtlas, fmt::format("frame_scard0{}", frame)));
    slot.icon->SetSprite(ImageUtil::GetSprite(kAtlas, fmt::format("frame_scard_icon0{}", icon)));
    slot.SetFaceUp(true);
    slot.cover->SetActive(IsCoveringCard);
    Judge(slot);
    loadPicture(slot.core->GetObject(), slot.card.cardMstId, pictureDelay);
}

void CardHand::ShowUsable(int sp)
{
    seenSp = sp;
    for (CardSlot& slot : slots) {
        Judge(slot);
    }
}

void CardHand::Judge(CardSlot& slot) const
{
    slot.isAffordable = seenSp >= slot.card.cardCost;
    slot.core->color = slot.isAffordable ? Color::White() : kDimPicture;
    slot.frame->color = slot.isAffordable ? Color::White() : kDimFrame;
    slot.icon->color = slot.frame->color;
    // An affordable card under a cover is left alone here; Cover sets its listener when the time
    // is up.
    if (!slot.isAffordable || !IsCoveringCard) {
        slot.listener->SetInteractable(slot.IsLive());
    }
}

void CardHand::OfferRefill(bool isEmpty, bool canDeckChange) const
{
    CardRefill->SetActive(isEmpty && !canDeckChange);
    CardRefillHalf->SetActive(isEmpty && canDeckChange);
    MiniDeckChangeBtn->SetActive(isEmpty && canDeckChange);
}

bool CardHand::IsRefillOffered() const
{
    return CardRefill->GetObject().IsActive() || CardRefillHalf->GetObject().IsActive();
}

void CardHand::SetRefillUsable(bool isUsable) const
{
    CardRefill->SetInteractable(isUsable);
    CardRefillHalf->SetInteractable(isUsable);
}

void CardHand::Spend(const std::string& cardDataId)
{
    UsedCardDataId = cardDataId;
    for (const CardSlot& slot : slots) {
        if (slot.card.cardDataId == cardDataId) {
            slot.SetFaceUp(false);
            slot.listener->SetInteractable(false);
        }
    }
}

void CardHand::AwaitAnswer(const std::string& cardDataId)
{
    const auto slot = std::ranges::find(slots, cardDataId,
                                        [](const CardSlot& each) { return each.card.cardDataId; });
    // The cost is noted now, since Fill may put another card in the slot before the answer. A card
    // no longer in a slot counts as 0.
    unansweredCards.push_back({cardDataId, slot != slots.end() ? slot->card.cardCost : 0});
}

void CardHand::Answered(const std::optional<std::string>& cardDataId)
{
    UsedCardDataId.clear();
    // An answer without an id is taken for the oldest skill, which is the first. With none
    // waiting, begin equals end and nothing is erased.
    const auto answered =
        cardDataId ? std::ranges::find(unansweredCards, *cardDataId, &Unanswered::cardDataId)
                   : unansweredCards.begin();
    if (answered != unansweredCards.end()) {
        unansweredCards.erase(answered);
    }
}

int CardHand::SpLeft(const JsonObject& context, std::string_view spKey) const
{
    int sp = context.GetObject("status").GetObject("player").GetInt(spKey);
    const JsonArray cards = context.GetObject("deck").GetArray("card_list");
    // With 100 points and listed cards of 60, 50 and 30 unanswered, the 60 leaves 40, the 50 is
    // passed over and the 30 leaves 10.
    for (const Unanswered& skill : unansweredCards) {
        const bool isListed = std::ranges::any_of(cards, [&](const JsonValue& card) {
            return CardParam::Read(card.AsObject()).cardDataId == skill.cardDataId;
        });
        // One that the points left do not cover will be refused, and cost nothing.
        if (isListed && sp >= skill.cost) {
            sp -= skill.cost;
        }
    }
    return sp;
}

void CardHand::CoolDown(Seconds duration)
{
    // The earlier routine has to stop, or it would uncover the cards when its own time ran out.
    coolDown.Stop();
    coolDown = Start(Cover(duration));
}

Routine CardHand::Cover(Seconds duration)
{
    // A duration of 0 skips the wait and just lifts the covers.
    if (duration > 0s) {
        IsCoveringCard = true;
        for (const CardSlot& slot : slots) {
            const std::string& id = slot.card.cardDataId;
            slot.cover->SetActive(!id.empty() && (coversUsedCard || id != UsedCardDataId));
        }
        const Seconds end = Time::RealNow() + duration;
        while (!Time::HasReached(Time::RealNow(), end)) {
            for (const CardSlot& slot : slots) {
                slot.cover->SetFillAmount((end - Time::RealNow()) / duration);
            }
            co_await NextFrame();
        }
    }
    IsCoveringCard = false;
    for (const CardSlot& slot : slots) {
        slot.cover->SetActive(false);
        slot.listener->SetInteractable(slot.IsLive());
    }
}
