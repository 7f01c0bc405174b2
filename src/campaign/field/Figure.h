#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

#include <array>
#include <map>
#include <vector>

inline namespace Engine {
class Animator;
class Button;
class Image;
class Label;
} // namespace Engine

namespace SingleCampaign {

class StatIcons;

/// The two ends of a gauge's gradient.
struct GaugeColors {
    Color left;
    Color right;

    void ApplyTo(Image& gauge) const;
};

/// A number that jumps up from a figure and is gone again.
class ValuePopup : public Component {
public:
    static constexpr char kDefaultState[] = "DamageValueEffect_Default";

    /// Shows the text that `number` holds.
    void Show(std::string_view state = kDefaultState);
    /// The same in a colour such as "#FFFFFF".
    void ShowColored(std::string_view color, std::string_view state = kDefaultState);
    /// Shows the number unless it is empty or "0".
    void ShowUnlessZero();

    Ref<Label> number;

private:
    RoutineHandle hiding;
};

/// How far balloons, and the tutorial's talk, keep from the screen's left side, where the soldiers
/// stand, in canvas units.
inline constexpr double kScreenSide = 8;

/// What a soldier's speech balloon keeps clear of on the field, in world space: the parts of each
/// kind are covered only when no place near him leaves them all clear, and those of the first kind
/// never.
struct BalloonRoom {
    enum Cover { Never, EnemyBody, SoldierBody, Balloon, kCoverCount };

    void Add(Cover cover, Rect part) { parts[cover].push_back(part); }
    /// How many parts of each kind lie within that rectangle.
    std::array<std::size_t, kCoverCount> Within(const Rect& area) const;

    /// Where a balloon may open.
    Rect field;
    std::array<std::vector<Rect>, kCoverCount> parts;
    /// The middles of the faces that its tail must not point at.
    std::vector<Vec2> otherFaces;
};

/// What a label's text covers in world space: the text fits its box, in the middle of it.
Rect TextBoundsOf(const Label& label);

/// What is seen of a member or an enemy. It knows no battle model, so the tutorial uses it too.
class Figure : public Component {
public:
    /// The share of the front bar that is filled.
    float ShownHp() const;
    /// A loss: the front bar drops at once, and a red trail follows it.
    void DropHpTo(float ratio);
    /// A gain: a green trail runs ahead, and the front bar follows when it has arrived.
    void RaiseHpTo(float ratio);
    void SetHpAtOnce(float ratio);

    /// Shows the lock-on cursor closing in.
    void ShowCursor();
    /// Shows or hides the mark of a status effect; false if this figure has none for it.
    bool ShowStatusMark(int statusEffect, bool shown);
    /// Colours the body and the HP bar.
    virtual void ShowPoisoned(bool poisoned) = 0;

    /// Plays the body's poses.
    Ref<Animator> animator;
    Ref<Label> name;
    Ref<Image> hpBar;
    Ref<Image> hpTrail;
    Ref<ValuePopup> damage;
    Ref<ValuePopup> recovery;
    Ref<Button> lockButton;
    Ref<Animator> cursor;
    Ref<StatIcons> statIcons;
    std::map<int, Ref<Object>> statusMarks;

protected:
    static constexpr GaugeColors kPoisonedHp{Color::Bytes(120, 0, 255), Color::Bytes(175, 0, 213)};

private:
    void TrailTo(float ratio, Color color);

    TimerHandle catchingUp;
};

} // namespace SingleCampaign
