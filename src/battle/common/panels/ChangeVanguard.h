#pragma once

#include "battle/common/panels/PanelLink.h"
#include "engine/ui/Builder.h"

/// The panel that lists the members of the other row and swaps the player with the chosen one.
class ChangeVanguard : public Component {
public:
    /// Where the battles differ.
    struct Wording {
        std::string_view freeNote;
        /// Whether attack and defence effects are rounded and grouped, or written as they come.
        bool roundsEffects;
    };
    static constexpr Wording kGuildWording{"(消費SPなし<size=20>※合戦開始10秒前まで</size>)", true};

    /// One of the two lists of candidates.
    struct List {
        Ref<Object> panel;
        std::vector<Ref<Object>> entries;
        Ref<Label> costNote;
        Ref<Object> blankText;
    };

    /// Asks for the candidates; the reload rests until they are shown.
    void PullList();
    /// Shows the answer to `PullList`.
    void Initialize(const JsonObject& reply);
    void panelClose();
    /// Sends the change for an entry, whose name is its member's uid. While a change is awaited,
    /// from here or from elsewhere, the entries rest.
    void selectMember(const Object& entry);

    Ref<IPanelLink> connector;
    PlayerSource player;
    Wording wording = kGuildWording;

    Ref<Object> MainPanel;
    List front;
    List back;
    Ref<ScrollView> backScroll;
    Ref<Button> reloadButton;
    SpMeter spMeter;

private:
    void OnCreate() override;
    /// A panel whose candidates were asked for and dropped unanswered has none to show: it
    /// closes.
    void CloseIfWaiting();
    void FillEntry(Builder entry, const JsonObject& member) const;
    std::string EffectText(double value) const;
    bool IsChangeAwaited() const;
    /// Rests the entries until no change of rows awaits its answer.
    void RestWhileAwaited();
    Routine RestEntries();
    void ShowEntriesUsable(bool isUsable) const;

    RoutineHandle resting;
    RoutineHandle listing;
};

/// Builds the hidden panel. The battle is left to set `connector` and `player`.
void BuildPartyOrderPanel(Builder parent, ChangeVanguard& panel);
