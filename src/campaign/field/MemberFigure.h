#pragma once

#include "campaign/field/Figure.h"

#include <optional>

namespace SingleCampaign {

class PlayerLoad;

/// A soldier of the player's side, with his gauges. His object counts in world units.
class MemberFigure : public Figure {
public:
    static constexpr int kSlotCount = 5;
    static constexpr float kScale = 507;
    /// Where the figure stands in its slot.
    static constexpr Vec2 kPlace{-5, 113};
    /// Where the soldier's feet rest within the figure.
    static constexpr Vec2 kHome{0.179, -0.333};
    static constexpr double kFullPower = 100;
    /// Must be loaded for SetAura to show anything.
    static constexpr char kAuraBundle[] = "singlecampaign_varoth_attack_start_avatar_air";
    static constexpr GaugeColors kNormalHp{Color::Bytes(0, 112, 251), Color::Bytes(9, 239, 255)};
    static constexpr GaugeColors kNormalPower{Color::Bytes(255, 186, 0), Color::Bytes(255, 252, 0)};
    static constexpr GaugeColors kFilledPower{Color::Bytes(217, 0, 0), Color::Bytes(255, 0, 0)};
    static constexpr GaugeColors kBuffedPower{Color::Bytes(255, 72, 0), Color::Bytes(255, 126, 0)};

    /// Which way a balloon's tail points from its frame at the soldier who speaks: down from its
    /// lower left corner, down and aside from it, up and aside from its upper right corner, or up
    /// from its top at a soldier above it.
    enum class Tail { Down, DownLeft, UpRight, Up };
    /// Where a balloon opens until it is fitted to the field, from the feet in canvas units: the
    /// corner of its words and of its stamp, and their tails.
    struct BalloonPlace {
        Vec2 words;
        Vec2 stamp;
        Tail tail = Tail::Down;
        Tail stampTail = tail;
    };

    /// Lower slots on the screen draw over higher ones, their soldiers over the names and bars of
    /// the soldiers above, and each slot's balloon opens where it covers no neighbour's name, bars
    /// or head.
    void SortIntoSlot(int slot);
    /// For a column of soldiers one above the other: his name and bars draw over every soldier, so
    /// that the helmet of the one below him leaves them whole. LeaveColumn puts him back.
    void SortIntoColumn() const;
    /// Sorts him into his slot again, the last that he was sorted into.
    void LeaveColumn() { SortIntoSlot(sortedSlot); }
    /// Puts the corner of the balloon's words there, from the feet in canvas units.
    void PlaceBalloon(Vec2 fromFeet) const;
    void PlaceBalloon(const BalloonPlace& place);
    /// Adds his face, name, bars and tag, and his body below the face.
    void KeepClearIn(BalloonRoom& room) const;
    /// The middle of his face where he stands, even while he runs out to attack.
    Vec2 FaceMiddle() const;
    /// Moves a shown copy of his balloon to the place nearest his face that leaves the room's parts
    /// clear and turns its tail at him. Where no such place is near, it may cover other balloons,
    /// then soldiers' bodies and then enemies' bodies, but never the rest; where none is left even
    /// so, it stays where his slot puts it. Returns what it keeps clear where it then stands: its
    /// frame with the margin that it keeps and the room that it springs into.
    Rect FitBalloon(Object& shown, const BalloonRoom& room) const;
    /// Draws the soldier over the enemies for the time of an attack, and his name and bars over
    /// him as he runs past them.
    void BringToFront();
    void RunTo(Vec2 worldPosition);
    void BackToDefaultPosition();
    /// Puts the soldier in his place at once.
    void SnapHome();

    /// Moves the HP bars, and sounds the alarm on them when little is left.
    void ShowHp(float ratio);
    void ShowPower(double power);
    void ColorPower(double power, bool isBuffed = false);
    void ShowPoisoned(bool poisoned) override;
    void Tint(Color color);
    void Ignite();

    /// Lights the aura of a card's attribute, in place of any other.
    void SetAura(int attribute);
    void DeleteAura();

    /// The child "Job", which runs.
    Ref<Object> runner;
    /// The name, bars and marks, which stay in place.
    Ref<Object> information;
    /// The speech balloon that his messages are shown in, if he has one.
    Ref<Object> balloon;
    /// On the soldier's sprite.
    Ref<PlayerLoad> sheet;
    Ref<Image> powerBar;
    Ref<Object> powerCover;
    Ref<Image> roleIcon;
    Ref<Object> cpuLabel;
    Ref<Object> joinText;
    Ref<Object> ignition;

private:
    int sortedSlot = kSlotCount;
    Ref<Object> aura;
    TimerHandle goingBack;
};

} // namespace SingleCampaign
