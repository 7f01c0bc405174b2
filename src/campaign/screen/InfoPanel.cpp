/*
 * Fills one member's panel from two sources: the member info gives name, maxima and cards, the
 * detail gives current HP, SP, strength and statuses. Show writes these numbers first and then
 * passes each status to ShowStatus, which puts it beside attack or defence. The marks for the
 * player's own panel and for a CPU member are set by separate calls.
 */
#include "campaign/screen/InfoPanel.h"

#include "campaign/field/StatIcons.h"
#include "campaign/joint/JointViews.h"
#include "campaign/model/UsoloDataStore.h"
#include "campaign/screen/JobIcon.h"
#include "engine/data/Text.h"

#include <cmath>

namespace SingleCampaign {

namespace {

constexpr Color kBuffColor{1, 0, 0};
constexpr Color kDebuffColor{0, 0.6666667, 1};

std::string Figures(double number)
{
    return Grouped(RoundToInt(number));
}

} // namespace

void InfoPanel::Show(const Structure::MemberInfo& member,
                     const Structure::MemberDetail& detail) const
{
    // Cards beyond the icons are left out, and icons beyond the cards keep their sprite.
    const std::size_t cards = std::min(member.uattack_cards.size(), ZenryokuKaihouIcon.size());
    for (std::size_t slot = 0; slot < cards; ++slot) {
        const Structure::UattackCardInfo& card = member.uattack_cards[slot];
        ZenryokuKaihouIcon[slot]->SetSprite(GetGenderAttributeIcon(card.sex, card.attribute));
    }
    NameText->SetText(member.name);
    JobImage->SetSprite(JobIconOf(member.uuid));
    HpText->SetText(Figures(detail.hp) + "/" + Figures(member.max_hp));
    SpText->SetText(Figures(detail.sp) + "/" + Figures(member.max_sp));
    attack.value->SetText(Figures(detail.attack));
    defence.value->SetText(Figures(detail.defense));
    for (const Structure::StatusInfo& status : detail.statuses) {
        ShowStatus(status);
    }
}

void InfoPanel::ShowStatus(const Structure::StatusInfo& status) const
{
    const std::optional<Stat> change = StatOf(status.status_effect);
    // An effect without a matching stat, or a value under 0.01, leaves the labels alone.
    if (!change || status.value * 100 < 1) {
        return;
    }
    const bool isAttack = change == Stat::AttackUp || change == Stat::AttackDown;
    const bool isBuff = change == Stat::AttackUp || change == Stat::DefenceUp;
    const Strength& strength = isAttack ? attack : defence;
    // Rounds to tenths of a percent before rounding up: 0.1234 becomes 12.3 and shows 13, while
    // 0.07 stays 7 in spite of floating-point residue.
    const int percent = ToInt(std::ceil(std::round(status.value * 1000) / 10));
    strength.percent->SetText(fmt::format("+{}%", percent));
    strength.percent->color = isBuff ? kBuffColor : kDebuffColor;
    StatIcons::ShowLevel(*strength.icon, *change, status.level);
}

void InfoPanel::MarkAsMine() const
{
    NameText->color = Color::Bytes(255, 210, 0);
}

void InfoPanel::SetIsCpuUser(bool isCpu) const
{
    SpContainer->SetActive(!isCpu);
    CpuLabelContainer->SetActive(isCpu);
}

} // namespace SingleCampaign
