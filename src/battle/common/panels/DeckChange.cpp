#include "battle/common/panels/DeckChange.h"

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
    CloseDeckChange();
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
            button.Get<Button>().SetInteractable(!isLocked && !isInUse);
        }
    }
    changeMode(Page::Index);
}

void DeckChange::AddButtonPair()
{
    for (const Ref<Object>& button : Resources::Instantiate(kButtonPair, listContent).Children()) {
        const int index = static_cast<int>(BtnList.size());
        Builder(*button).OnClick(this, [this, index] { deckChangeConfirm(index); });
        BtnList.push_back(button);
    }
}
