#pragma once

#include "battle/common/screen/ArtPager.h"
#include "battle/common/screen/ArtPopup.h"
#include "battle/common/screen/ArtTimer.h"

class BattleScreen;

/// All that the player sees of guild arts: their buttons and badges, the list, the pop-up and the
/// timer. A battle's own class says how its server is asked.
class ArtPanel : public Component {
public:
    static constexpr int kArtsPerPage = 4;

    /// The art button of one row, with its badges.
    struct CommandButton {
        CommandBtnObj group;
        Ref<Object> canBadge;
        Ref<Object> preBadge;
        Ref<Object> nowBadge;
    };

    /// Opens the list or, while an own art is under way, that art's pop-up.
    void ArtsPush();
    void ArtLeft() { pager.Turn(-1); }
    void ArtRight() { pager.Turn(1); }
    void ArtListClosePush();
    void ArtListCloseExe();
    virtual void ArtStart();
    void ArtPopUpClosePush();
    void ArtPopUpClose();
    /// The enemy's art, from its badge.
    void ArtsCharging() { ShowEnemyArt("敵奥義準備中"); }
    void ArtsDischarging() { ShowEnemyArt("敵奥義発動中"); }

    /// Sets the buttons by a new context. `isFinished` says that the player has had their art.
    /// `artInfo` is what the link adds to its requests to hear more of a running one.
    void FollowOwnArt(bool isFinished, std::string& artInfo);
    void FollowEnemyArt() const;
    /// To be called once a second.
    void ArtTimerManager();
    /// Greys the art buttons and takes away the sign that one may be used. They stay so, whatever
    /// the contexts say, until `IsStopArtButtonUpdate` is cleared.
    void WithholdButtons();

    Ref<BattleScreen> screen;
    std::vector<CommandButton> commandButtons;
    Ref<Object> list;
    /// Makes a button of the list, with a label "ArtNameText".
    Template ArtBtn;
    ArtPager pager;
    ArtPopup popup;
    ArtTimer timer;
    Ref<Object> EnemyArtReady;
    Ref<Object> EnemyArtOn;

    /// The list is made from these at its first opening.
    std::vector<ArtData> artsData;
    /// An own art is being prepared or running.
    bool isArtNow = false;
    /// While this is set, the art buttons stay as they are.
    bool IsStopArtButtonUpdate = false;

protected:
    /// Sends the chosen art and closes its pop-up.
    void StartChosenArt();

private:
    enum class ButtonState { Disabled, Usable, Preparing, Running };

    virtual JsonObject Context() const = 0;
    virtual void RequestArt(const std::string& artId) = 0;
    /// Whether the art last asked for still awaits the server's answer.
    virtual bool IsArtAwaited() const = 0;
    virtual void RequestIcon(Object& target, const std::string& artImg) = 0;

    JsonObject ArtOf(std::string_view side) const;
    void ArtsButtonsGenerate();
    void ArtSelector(const ArtData& art);
    void ShowEnemyArt(std::string state);
    void OnPopupOpened(const std::string& artImg);
    void SetButtons(ButtonState state);

    std::string chosenArtId;
};
