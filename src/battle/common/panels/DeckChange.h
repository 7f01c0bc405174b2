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
    /// Rests `openers` while the deck list or a change of decks awaits its answer, and the
    /// panel's picks while a change does, each then going live again.
    void RestWhileAwaited();

    Ref<IPanelLink> connector;
    PlayerSource player;
    /// Asks the server for the list again, ending with the list shown; the reload rests until
    /// then. Without it a reload redraws the list that it has.
    std::function<RoutineHandle()> requestDeckList;
    Ref<Button> reloadButton;
    Ref<Button> changeButton;
    /// The battle's buttons that open the panel.
    std::vector<Ref<Button>> openers;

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
    bool IsChangeAwaited() const;
    /// Whether the deck list or a change of decks awaits its answer.
    bool IsOpeningAwaited() const;
    Routine RestUntilAnswered();
    void ShowUsable();

    std::vector<Deck> decks;
    std::string currentDeckID;
    std::string nextDeckID;
    bool isLocked = false;
    std::vector<Ref<Object>> BtnList;
    RoutineHandle resting;
};

/// Builds the hidden panel. The battle is left to set `connector` and `player`.
void BuildDeckPanel(Builder parent, DeckChange& panel);
