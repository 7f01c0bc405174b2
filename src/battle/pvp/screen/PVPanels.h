/*
 * Declares the duel's versions of the skill and art panels, which supply the shared panels with
 * the link's data and commands and keep no battle state of their own.
 */
#pragma once

#include "battle/common/screen/ArtPanel.h"
#include "battle/common/screen/SkillPanel.h"

class PVJsonHolder;

/// The duel's skill cards.
class PVSkillPanel : public SkillPanel {
public:
    explicit PVSkillPanel(PVJsonHolder& link);

private:
    // The points live in PVMain::sp, so reading and spending them acts on the value that greys the
    // cards.
    int PlayerSp() const override;
    void SpendSp(int cost) override;
    Seconds CoolDownTime() const override;
    void RequestIcon(Object& target, int skillImg) override;
    void RequestSkill(const SkillParamHolder& skill, std::function<void()> onFinished) override;
    RoutineHandle RequestRefill() override;

    Ref<PVJsonHolder> Connector;
};

/// The duel's arts.
class PVArtPanel : public ArtPanel {
public:
    explicit PVArtPanel(PVJsonHolder& link);

    /// The list stays open.
    void ArtStart() override { StartChosenArt(); }

private:
    JsonObject Context() const override;
    void RequestArt(const std::string& artId) override;
    // True while the art command is unanswered; the refresh that follows it doesn't count.
    bool IsArtAwaited() const override;
    void RequestIcon(Object& target, const std::string& artImg) override;

    Ref<PVJsonHolder> Connector;
};
