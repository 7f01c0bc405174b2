#pragma once

#include "battle/common/panels/PanelLink.h"
#include "engine/ui/Builder.h"

/// The panel that lists the player's decks and, after a confirmation, changes to another.
class DeckChange : public Component {
public:
    static constexpr char kButtonPair[] = "DeckChange/ButtonPair";

    /// Opens the panel on the server's list of decks.
    void OpenDeckChange(const JsonObject& deckList);
    void CloseDeckChange();
    /// Closes it without a sound.
    void Dismiss();
    void deckChangeConfirm(int index);
    void deckChangePerform();
    void deckDataReload();

    Ref<IPanelLink> connector;
    PlayerSource player;
    /// Asks the server for the list again, ending with the list shown; the reload rests until
    /// then. Without it a reload redraws the list that it has.
    std::function<RoutineHandle()> requestDeckList;
    Ref<Button> reloadButton;

    Ref<Object> DeckChangeWrapper;
    Ref<Object> SelectMenuWrapper;
    Ref<Object> ConfirmWrapper;
    Ref<Object> listContent;
    Ref<Label> BeforeName;
    Ref<Label> AfterName;
    Ref<Object> TextInBattle;
    Ref<Object> TextPreBattle;
    /// The explanations above the list and above the confirmation.
    Ref<Label> mainText;
    Ref<Label> frameText;
    SpMeter spMeter;

private:
    enum class Page { Index, Confirm };

    struct Deck {
        std::string id;
        std::string name;
    };

    void changeMode(Page page);
    void initDeckIndex();
    void AddButtonPair();

    std::vector<Deck> decks;
    std::string currentDeckID;
    std::string nextDeckID;
    bool isLocked = false;
    std::vector<Ref<Object>> BtnList;
};

/// Builds the hidden panel. The battle is left to set `connector` and `player`.
void BuildDeckPanel(Builder parent, DeckChange& panel);
