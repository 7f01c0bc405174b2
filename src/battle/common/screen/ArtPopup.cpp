/*
 * Fills one pop-up with an art from the list, the own guild's or the enemy's. ShowOwn and
 * ShowEnemy share ShowUnderWay, after which ShowEnemy moves the title and widens the box behind
 * the state. The enemy's word stays in artLabel and outranks what ShowState is given, until Close
 * clears it and restores the box.
 */
#include "battle/common/screen/ArtPopup.h"

#include "battle/common/screen/Countdown.h"

namespace {

constexpr Vec2 kStateSize{100, 36};
/// The enemy's state is a longer word, which pushes the title aside.
constexpr Vec2 kEnemyStateSize{180, 36};
constexpr float kTitleX = -140;
constexpr float kEnemyTitleX = -70;

void ShowRow(const Label& value, bool isShown)
{
    // The label's parent is its row, so the whole row goes, not just the value.
    value.GetObject().Parent()->SetActive(isShown);
}

} // namespace

void ArtPopup::ShowListed(const ArtData& art) const
{
    titleText->SetText(art.artName);
    effectText->SetText(art.artEffect);
    rangeText->SetText(art.artRange);
    // The lead time is cut to a thousandth before it is formatted: 90000 is passed on as 90.
    leadTimeText->SetText(Countdown::FormatTime(art.leadTime / 1000));
    ShowTitle(false);
    ShowRow(*leadTimeText, true);
    ShowRow(*initiatorText, false);
    ArtUsedText->SetActive(art.isGuildAlreadyUsed);
    ArtStartBtnGroup.btn->SetActive(!art.isGuildAlreadyUsed);
    ArtPopUp->SetActive(true);
}

void ArtPopup::ShowOwn(const JsonObject& art) const
{
    ShowUnderWay(art, true);
}

void ArtPopup::ShowEnemy(const JsonObject& art, std::string state)
{
    ShowUnderWay(art, false);
    titleText->GetObject().SetX(kEnemyTitleX);
    stateBack->SetSize(kEnemyStateSize);
    artLabel = std::move(state);
    stateLabel->SetText(artLabel);
}

void ArtPopup::ShowUnderWay(const JsonObject& art, bool isOwn) const
{
    titleText->SetText(art.GetString("art_name"));
    effectText->SetText(StringUtil::StripJsonMetaChars(art.GetString("art_effect")));
    rangeText->SetText(art.GetString("art_range"));
    initiatorText->SetText(art.GetString("initiator_name"));
    ShowTitle(true);
    ShowRow(*leadTimeText, false);
    ShowRow(*initiatorText, isOwn);
    ArtUsedText->SetActive(false);
    ArtStartBtnGroup.btn->SetActive(false);
    ArtPopUp->SetActive(true);
}

void ArtPopup::Close()
{
    stateBack->SetSize(kStateSize);
    if (restoresTitle) {
        titleText->GetObject().SetX(kTitleX);
    }
    artLabel.clear();
    stateLabel->SetText("");
    ArtPopUp->SetActive(false);
}

void ArtPopup::ShowState(const std::string& state) const
{
    // Neither ShowListed nor ShowOwn empties artLabel, so Close has to come between the enemy's
    // art and another; otherwise the old word would still win here.
    stateLabel->SetText(artLabel.empty() ? state : artLabel);
}

void ArtPopup::ShowTitle(bool isUnderWay) const
{
    ArtTitleEnable->SetActive(!isUnderWay);
    ArtTitleNow->SetActive(isUnderWay);
}
