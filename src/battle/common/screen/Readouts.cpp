/*
 * Writes the battle's numbers into labels and slides the bars that go with them. Each readout
 * turns its numbers into text through Digits, with or without grouping, and only the score board
 * remembers what it last showed. Bars are scaled by a share from 0 to 1, so their full length is
 * set by the scene.
 */
#include "battle/common/screen/Readouts.h"

#include "engine/data/Text.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kOwnScoreEdge = -310.8F;
constexpr float kEnemyScoreEdge = 315;
/// Where the member count stands when its total has a single digit.
constexpr Vec2 kShortCountPosition{20, 0};

std::string Digits(std::int64_t number, bool grouped)
{
    return grouped ? Grouped(number) : std::to_string(number);
}

} // namespace

void PointMeter::Show(double fraction, int points) const
{
    Tween::ScaleTo(gauge, {Clamp01(fraction), 1}, kSlide);
    numerator->SetText(Digits(points, groupsDigits));
}

void PointMeter::ShowMax(int points) const
{
    denominator->SetText(Digits(points, groupsDigits));
}

bool PointMeter::Differs(int points) const
{
    // Compares text, so the number must be formatted just as Show formats it.
    return numerator->Text() != Digits(points, groupsDigits);
}

void PowerLabel::Show(const JsonValue& basePower, const JsonValue& reinforcement) const
{
    base->SetText(Digits(RoundToInt(basePower.AsNumber()), groupsDigits));

    const std::int64_t change = reinforcement.AsInt();
    const std::string amount = Digits(std::abs(change), groupsDigits) + "]";
    // A change of 35 gives "[+ 35]" and 0 gives "[± 0]", both in the plus label; -35 gives "[-
    // 35]" in the minus label. The other label is emptied each time, so an old sign never stays
    // beside a new one.
    plus->SetText(change < 0 ? "" : (change > 0 ? "[+ " : "[± ") + amount);
    minus->SetText(change < 0 ? "[- " + amount : "");
}

void MemberCount::ShowTotal(int count) const
{
    total->SetText(std::to_string(count));
    if (total->Text().size() == 1) {
        caption->SetPosition(kShortCountPosition);
    }
}

void MemberCount::ShowPresent(int count) const
{
    present->SetText(std::to_string(count));
}

void ScoreBoard::ShowTitle(const std::string& title) const
{
    for (const Ref<Label>& label : scoreTitleList) {
        label->SetText(title);
    }
    // One label's width will do, as all have just been given the same title. A width of 60 puts
    // the own score at -250.8 and the enemy's at 255.
    const float width = scoreTitleList.empty() ? 0 : scoreTitleList.front()->PreferredWidth();
    ownScore->GetObject().SetX(kOwnScoreEdge + width);
    enemyScore->GetObject().SetX(kEnemyScoreEdge - width);
}

void ScoreBoard::Show(const JsonObject& context)
{
    const auto pointsOf = [&](std::string_view side) {
        return context.GetObject(side).GetObject("guild").GetObject("data").Get("point").AsLong();
    };
    const std::pair points{pointsOf("lhs"), pointsOf("rhs")};
    // Stores the new points and compares the old ones in one step. Before the first call nothing
    // is stored, so even 0 to 0 is drawn once.
    if (std::exchange(shown, points) == points) {
        return;
    }
    const auto [own, enemy] = points;
    const double total = static_cast<double>(own) + static_cast<double>(enemy);
    // 300 points against 100 give 0.75. A total of 0 would divide by zero, so the sides then meet
    // in the middle.
    const double share = total == 0 ? 0.5 : Clamp01(static_cast<double>(own) / total);
    Tween::MoveTo(ScoreEffect, {ScoreEffect->Parent()->Size().x * share, 0}, PointMeter::kSlide);
    Tween::ScaleTo(ownBar, {share, 1}, PointMeter::kSlide);
    ownScore->SetText(Digits(own, groupsDigits));
    enemyScore->SetText(Digits(enemy, groupsDigits));
}
