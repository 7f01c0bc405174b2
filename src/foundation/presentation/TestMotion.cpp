/*
 * Links each button of a small table to an animator state. The buttons are looked up at the start,
 * but the animator at each click, so a replaced "Lancer01" is found too.
 */
#include "foundation/presentation/TestMotion.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Controls.h"

namespace {

constexpr std::pair<const char*, const char*> kStateByButton[] = {
    {"atk", "front_attack"}, {"skill", "front_skill"}, {"arts", "art_start"},
    {"heal", "healing"},     {"up", "status_up"},      {"down", "status_down"},
};

} // namespace

void TestMotion::OnStart()
{
    for (const auto& [button, state] : kStateByButton) {
        Find<Button>(button)->clicked.Add(this,
                                          [state] { Find<Animator>("Lancer01")->Play(state); });
    }
}
