/*
 * Runs the player's arts from list to pop-up to request, and follows the arts of both sides as the
 * battle's context reports them. A tap in the list stores the chosen id, which the start button
 * then sends. The follow methods and the timer turn the reported state into that of the command
 * buttons, all through SetButtons, which WithholdButtons can block.
 */
#include "battle/common/screen/ArtPanel.h"

#include "battle/common/screen/BattleScreen.h"
#include "battle/common/screen/Countdown.h"
#include "battle/common/screen/ScreenSounds.h"

#include <array>

namespace {

// Row by row, two to a row. Columns are 352 apart and rows 76, which leaves room for buttons of
// 270 by 70.
constexpr std::array<Vec2, ArtPanel::kArtsPerPage> kPlacesOnPage{
    {{10, 39}, {362, 39}, {10, -37}, {362, -37}}};

} // namespace

JsonObject ArtPanel::ArtOf(std::string_view side) const
{
    return Context().GetObject(side).GetObject("art");
}

// While an own art is under way this opens its pop-up at once and leaves the list shut.
void ArtPanel::ArtsPush()
{
    PlayTapSound();
    if (isArtNow) {
        const JsonObject art = ArtOf("lhs");
        popup.ShowOwn(art);
        OnPopupOpened(art.GetString("art_img"));
        return;
    }
    // The buttons are made once and kept for later openings, so artsData must be complete before
    // the first.
    if (pager.ArtsListWrapper->ChildCount() == 0) {
        ArtsButtonsGenerate();
    }
    // Rounds up: four arts fill one page, five need two, and none gives zero.
    pager.Open((pager.ArtsListWrapper->ChildCount() + kArtsPerPage - 1) / kArtsPerPage);
    screen->ShowMiddleButtons(false);
    list->SetActive(true);
}

void ArtPanel::ArtsButtonsGenerate()
{
    int index = 0;
    for (const ArtData& art : artsData) {
        const int page = index / kArtsPerPage;
        Object& button = pager.ArtsListWrapper->AddChild("ArtBtn_" + std::to_string(index), ArtBtn);
        // Index 5 falls on page 1 in place 1, and so at 362 + 640 = 1002 across.
        button.SetPosition(kPlacesOnPage[index % kArtsPerPage] +
                           Vec2{ArtPager::kPageWidth, 0} * page);
        button.FindChild("ArtNameText")->Get<Label>()->SetText(art.artName);
        // The art is captured by copy, so the click does not depend on artsData staying as it is.
        button.Get<Button>()->clicked.Add(this, [this, art] { ArtSelector(art); });
        ++index;
    }
}

void ArtPanel::ArtListClosePush()
{
    PlayCloseSound();
    ArtListCloseExe();
}

void ArtPanel::ArtListCloseExe()
{
    list->SetActive(false);
    screen->ShowMiddleButtons(true);
}

void ArtPanel::ArtSelector(const ArtData& art)
{
    if (art.artName.empty()) {
        return;
    }
    chosenArtId = art.artId;
    popup.ShowListed(art);
    // One art at a time: the next is not offered until the server has answered the last.
    popup.ArtStartBtnGroup.SetUsable(!IsArtAwaited());
    OnPopupOpened(art.artImg);
    PlayTapSound();
}

void ArtPanel::ShowEnemyArt(std::string state)
{
    if (const JsonObject art = ArtOf("rhs")) {
        popup.ShowEnemy(art, std::move(state));
        OnPopupOpened(art.GetString("art_img"));
    }
}

// Covers the screen behind the pop-up. ArtPopUpClose lifts the cover again, so a pop-up opened
// this way must be closed through it.
void ArtPanel::OnPopupOpened(const std::string& artImg)
{
    screen->GreyOutObject->SetActive(true);
    RequestIcon(*popup.icon, artImg);
}

void ArtPanel::ArtStart()
{
    StartChosenArt();
    ArtListCloseExe();
}

// Leaves the list alone; ArtStart is the way that closes it too.
void ArtPanel::StartChosenArt()
{
    RequestArt(chosenArtId);
    ArtPopUpClose();
    PlayTapSound();
}

void ArtPanel::ArtPopUpClosePush()
{
    PlayCloseSound();
    ArtPopUpClose();
}

void ArtPanel::ArtPopUpClose()
{
    popup.Close();
    screen->LiftGreyOut();
}

void ArtPanel::FollowOwnArt(bool isFinished, std::string& artInfo)
{
    if (!ArtOf("lhs").IsEmpty()) {
        // Makes the caller's next request ask for the art as well. Without an art it is cleared,
        // except for a player without arts in an unfinished battle, where it stays as it was.
        artInfo = "&info[]=art";
        // A player without arts gets the button only when the timer next runs.
        if (!isArtNow && artsData.empty()) {
            SetButtons(ButtonState::Disabled);
        }
        isArtNow = true;
        return;
    }
    isArtNow = false;
    if (isFinished || !artsData.empty()) {
        artInfo.clear();
    }
    SetButtons(isFinished || artsData.empty() ? ButtonState::Disabled : ButtonState::Usable);
}

void ArtPanel::FollowEnemyArt() const
{
    const JsonObject art = ArtOf("rhs");
    const bool isUnderWay = !art.IsEmpty();
    const bool isPreparing = Countdown::Until(art.GetNumber("activate_time")) > 0;
    // Once the limit has passed but the art is still reported, the badges stay as they are. With
    // no art both go off.
    if (!isUnderWay || isPreparing || Countdown::Until(art.GetNumber("limit_time")) >= 0) {
        EnemyArtReady->SetActive(isUnderWay && isPreparing);
        EnemyArtOn->SetActive(isUnderWay && !isPreparing);
    }
}

void ArtPanel::ArtTimerManager()
{
    if (!Context().GetObject("lhs")) {
        return;
    }
    // Without a phase the buttons keep their state.
    if (const std::optional<ArtPhase> phase = timer.Show(ArtOf("lhs"))) {
        SetButtons(phase == ArtPhase::Preparing ? ButtonState::Preparing : ButtonState::Running);
    }
}

void ArtPanel::WithholdButtons()
{
    // From here SetButtons returns at once, so later updates cannot bring the buttons back while
    // this is set.
    IsStopArtButtonUpdate = true;
    for (const CommandButton& button : commandButtons) {
        button.group.BtnDisable();
        button.canBadge->SetActive(false);
    }
}

void ArtPanel::SetButtons(ButtonState state)
{
    if (IsStopArtButtonUpdate) {
        return;
    }
    for (const CommandButton& button : commandButtons) {
        // Stays usable while an art prepares or runs, because the push then opens that art's
        // pop-up.
        button.group.SetMiniUsable(state != ButtonState::Disabled);
        button.canBadge->SetActive(state == ButtonState::Usable);
        button.preBadge->SetActive(state == ButtonState::Preparing);
        button.nowBadge->SetActive(state == ButtonState::Running);
    }
    switch (state) {
    case ButtonState::Disabled:
        break;
    case ButtonState::Usable:
        popup.ArtStartBtnGroup.BtnShow();
        // The same condition as in ArtSelector, so an update cannot free the button while a
        // request is awaited.
        popup.ArtStartBtnGroup.SetUsable(!IsArtAwaited());
        break;
    case ButtonState::Preparing:
        popup.ArtStartBtnGroup.BtnHide();
        popup.ShowTitle(true);
        popup.ShowState("準備中");
        break;
    case ButtonState::Running:
        popup.ArtStartBtnGroup.BtnHide();
        popup.ShowState("発動中");
        break;
    }
}
