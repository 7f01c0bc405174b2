/*
 * Switches the joint attack's ready-made objects on and off and swaps their sprites, without
 * creating objects or remembering what is shown. The Hide functions of the layers each cover one
 * stage of the attack, and HideAll combines them with the layers that belong to no stage.
 */
#include "campaign/joint/JointViews.h"

#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace SingleCampaign {

namespace {

/// The cut-ins by the place in which their members join.
constexpr std::array<std::size_t, 5> kCutinOfPlace{2, 1, 3, 0, 4};

void Hide(std::initializer_list<Ref<Object>> objects)
{
    for (const Ref<Object>& object : objects) {
        object->SetActive(false);
    }
}

} // namespace

SpritePtr GetGenderAttributeIcon(int sex, int attribute)
{
    // The attribute comes before the sex: sex 1 with attribute 2 asks for "Campaign/Marks/2_1".
    return Resources::FindSprite(fmt::format("Campaign/Marks/{}_{}", attribute, sex));
}

void CardButtonView::ShowAura(int attribute) const
{
    // Attributes count from 1 and the array from 0, so 2 lights auras[1] and darkens the other
    // two, and 0 darkens all three.
    for (int index = 0; index < kAttributeCount; ++index) {
        auras.at(index)->SetActive(index + 1 == attribute);
    }
}

void JointGaugeView::FillTo(double share) const
{
    Tween::ResizeTo(gauge, {fullWidth * share, gauge->Size().y}, 0.5s);
}

void JointGaugeView::ShowDiamonds(int count) const
{
    // The count falls with each diamond: 2 lights the first two, and the third already finds 0.
    // Zero or less lights none.
    for (const Ref<Object>& diamond : diamonds) {
        diamond->SetActive(count-- > 0);
    }
}

void JoinCutinView::ShowSoldier(const std::vector<SpritePtr>& sheet) const
{
    constexpr std::size_t kFirstCastFrame = 9;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // These are the sheet's indices 9 and 10. A sheet of ten sprites fills the first image and
        // clears the second.
        const std::size_t frame = kFirstCastFrame + index;
        frames.at(index)->SetSprite(frame < sheet.size() ? sheet[frame] : nullptr);
    }
}

void JoinCutinView::ShowAttribute(int attribute) const
{
    for (int index = 0; index < kAttributeCount; ++index) {
        marks.at(index)->SetActive(index + 1 == attribute);
    }
}

const JoinCutinView& JointLayers::JoinCutinOf(std::size_t place) const
{
    // Place 0 gives index 2, the middle; places 1 and 2 give its neighbours 1 and 3. A place above
    // 4 makes at() throw.
    return joinedMembers.at(kCutinOfPlace.at(place));
}

void JointLayers::HideJoinIn() const
{
    Hide({joinInContainer, joinInReady, joinInFilled});
    for (const JoinCutinView& cutin : joinedMembers) {
        cutin.root->SetActive(false);
    }
}

void JointLayers::HideTransit() const
{
    Hide({transitContainer, joinCompletedEnter, joinCompletedTransit, joinCompletedLeave});
}

void JointLayers::HideCard() const
{
    Hide({cardAwakingContainer, cardAwakingDescriptionContainer});
}

void JointLayers::HideAll() const
{
    HideJoinIn();
    HideTransit();
    HideCard();
    Hide({backgroundContainer, unisonAttackSplashContainer, unisonAttackContainer});
}

bool JointLayers::IsAnyShown() const
{
    return std::ranges::any_of(std::array{&joinInContainer, &transitContainer, &backgroundContainer,
                                          &unisonAttackSplashContainer, &cardAwakingContainer,
                                          &unisonAttackContainer},
                               [](const Ref<Object>* layer) { return (*layer)->IsActive(); });
}

} // namespace SingleCampaign
