/*
 * Runs the deck panel as two pages, a list and a confirmation. The server's answer fills `decks`,
 * the index of a pressed button picks `nextDeckID` from it, and performing the change sends that
 * ID over the connector. Which buttons are live is worked out afresh from the deck in use, the
 * lock and the requests that the connector still awaits.
 */
#include "battle/common/panels/DeckChange.h"

#include "battle/common/link/BattleLink.h"
#include "battle/common/screen/BattleScreen.h"
#include "engine/resources/Resources.h"
#include "foundation/sound/Cue.h"

#include <algorithm>

void DeckChange::OpenDeckChange(const JsonObject& deckList)
{
    decks.clear();
    for (const JsonObject& deck : deckList.GetArray("deck_data_list").Objects()) {
        decks.push_back({deck.Get("deck_data_id").AsText(), deck.GetString("deck_name")});
    }
    currentDeckID = deckList.Get("current_deck_data_id").AsText();
    // Above zero the decks can be seen but not picked: ShowUsable then leaves their buttons dead.
    isLocked = deckList.GetNumber("deck_change") > 0;
    DeckChangeWrapper->SetActive(true);
    initDeckIndex();
}

void DeckChange::CloseDeckChange()
{
    Lumbra::Cue::PlaySE("SE_TAP_04");
    Dismiss();
}

void DeckChange::Dismiss()
{
    DeckChangeWrapper->SetActive(false);
    changeMode(Page::Index);
}

void DeckChange::deckChangeConfirm(int index)
{
    Lumbra::Cue::PlaySE("SE_TAP_04");
    changeMode(Page::Confirm);
    const Deck& chosen = decks.at(static_cast<std::size_t>(index));
    // The deck in use may be missing from the list; the name before the change is then blank.
    const auto current = std::ranges::find(decks, currentDeckID, &Deck::id);
    nextDeckID = chosen.id;
    BeforeName->SetText(current == decks.end() ? "" : current->name);
    AfterName->SetText(chosen.name);

    const bool isBattleTime = player().isBattleTime;
    TextInBattle->SetActive(isBattleTime);
    TextPreBattle->SetActive(!isBattleTime);
}

void DeckChange::deckChangePerform()
{
    Lumbra::Cue::PlaySE("SE_TAP_04");
    connector->DeckChangeReceiver(nextDeckID);
    // Must follow the send, because it reads the awaited requests at once and would otherwise miss
    // this one.
    RestWhileAwaited();
    CloseDeckChange();
}

void DeckChange::RestWhileAwaited()
{
    ShowUsable();
    // One routine serves overlapping requests, as it waits until neither is pending; a second
    // would only repeat its work.
    if (IsOpeningAwaited() && !resting.IsRunning()) {
        resting = Start(RestUntilAnswered());
    }
}

bool DeckChange::IsChangeAwaited() const
{
    return connector->IsAwaited(BattleLink::kDeckChangeCommand);
}

bool DeckChange::IsOpeningAwaited() const
{
    return IsChangeAwaited() || connector->IsAwaited(BattleLink::kDeckListCommand);
}

Routine DeckChange::RestUntilAnswered()
{
    co_await Until([this] { return !IsOpeningAwaited(); });
    ShowUsable();
}

void DeckChange::ShowUsable()
{
    const bool isChanging = IsChangeAwaited();
    // The two sizes can differ, as buttons come in pairs and outlive a longer list, so the smaller
    // one bounds both indexes.
    for (std::size_t i = 0; i < std::min(BtnList.size(), decks.size()); ++i) {
        BtnList[i]->Get<Button>()->SetInteractable(!isLocked && !isChanging &&
                                                   decks[i].id != currentDeckID);
    }
    changeButton->SetInteractable(!isChanging);
    const bool isOpening = IsOpeningAwaited();
    for (const Ref<Button>& opener : openers) {
        opener->SetInteractable(!isOpening);
    }
}

void DeckChange::deckDataReload()
{
    Lumbra::Cue::PlaySE("SE_TAP_04");
    if (requestDeckList) {
        Start(BattleScreen::RestUntilAnswered({reloadButton}, requestDeckList()));
    } else {
        initDeckIndex();
    }
}

void DeckChange::changeMode(Page page)
{
    SelectMenuWrapper->SetActive(page == Page::Index);
    ConfirmWrapper->SetActive(page == Page::Confirm);
}

void DeckChange::initDeckIndex()
{
    spMeter.Show(player().sp);
    // Three decks need two pairs, and the fourth button is hidden below. The template must yield
    // at least one child, or this loop would not end.
    while (BtnList.size() < decks.size()) {
        AddButtonPair();
    }
    for (std::size_t i = 0; i < BtnList.size(); ++i) {
        const Builder button = *BtnList[i];
        button->SetActive(i < decks.size());
        if (i < decks.size()) {
            const bool isInUse = decks[i].id == currentDeckID;
            button->SetName(decks[i].id);
            button["DeckName"].Get<Label>().SetText(decks[i].name);
            button["NowUsing"]->SetActive(isInUse);
        }
    }
    // Comes after the buttons exist, since it sets them by index.
    RestWhileAwaited();
    changeMode(Page::Index);
}

void DeckChange::AddButtonPair()
{
    for (const Ref<Object>& button : Resources::Instantiate(kButtonPair, listContent).Children()) {
        // Taken before the push, so it is the button's own place in `BtnList` and that of its deck
        // in `decks`.
        const int index = static_cast<int>(BtnList.size());
        Builder(*button).OnClick(this, [this, index] { deckChangeConfirm(index); });
        BtnList.push_back(button);
    }
}
