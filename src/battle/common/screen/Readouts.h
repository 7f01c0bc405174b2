#pragma once

#include "engine/data/Json.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

#include <optional>

/// The player's hit points or skill points: a bar and "now / max".
struct PointMeter {
    /// How long a bar takes to reach a new length.
    static constexpr Seconds kSlide = 0.5s;

    void Show(double fraction, int points) const;
    void ShowMax(int points) const;
    /// Whether it shows another number.
    bool Differs(int points) const;

    Ref<Object> gauge;
    Ref<Label> numerator;
    Ref<Label> denominator;
    bool groupsDigits = false;
};

/// The vanguard's attack or defence: its base, and what has been added or taken.
struct PowerLabel {
    void Show(const JsonValue& basePower, const JsonValue& reinforcement) const;

    Ref<Label> base;
    Ref<Label> plus;
    Ref<Label> minus;
    bool groupsDigits = true;
};

/// How many of the guild's members have come to the battle.
struct MemberCount {
    void ShowTotal(int count) const;
    void ShowPresent(int count) const;

    Ref<Object> caption;
    Ref<Label> present;
    Ref<Label> total;
};

/// The two guilds' points, and the bar that they push against each other.
struct ScoreBoard {
    /// Writes what the points are called, and makes room for that.
    void ShowTitle(const std::string& title) const;
    /// Takes both guilds' points from a context.
    void Show(const JsonObject& context);

    std::vector<Ref<Label>> scoreTitleList;
    Ref<Label> ownScore;
    Ref<Label> enemyScore;
    Ref<Object> ownBar;
    /// Marks where the two sides meet. Its parent is as wide as the bar.
    Ref<Object> ScoreEffect;
    bool groupsDigits = true;
    std::optional<std::pair<std::int64_t, std::int64_t>> shown;
};
