#pragma once

#include "battle/raid/field/GvcActionSpliter.h"

/// The action player of a rear guard other than the player. For each action it dresses the shared
/// figure in the member's job.
class GvcBackActionSpliter : public GvcActionSpliter {
public:
    /// A flash that the shared figure has for one job's special attack, as a child of that name.
    struct Flash {
        int effectCode;
        int jobId;
        const char* name;
    };
    static constexpr Flash kFlashes[] = {
        {2, 184, "Durnalt"}, {1, 186, "Simmerle"}, {1, 188, "Pelloch"}, {1, 189, "Miroka1"},
        {1, 190, "Miroka2"}, {1, 191, "Miroka3"},  {1, 192, "Miroka4"},
    };

    void deadOrAlive() override {}
    void analyzeSiegeAttackDelta() override;

private:
    void OnStart() override {}
    void MyState() override {}
    const PlaybackStyle& Style() const override { return kRearLine; }
    Object& Figure() const override;
    bool TakesAction(const JsonObject& action) const override;
    void Dispatch(const std::string& type, int jobId, int effectCode) override;
    Routine analyzeAttackDelta(int jobId, int effectCode) override;
    void analyzeArtEffectDelta() override;
    static Routine ApperEffect(Ref<Object> flash);
    /// Dresses the shared figure in this member's job.
    void Dress() const;
};
