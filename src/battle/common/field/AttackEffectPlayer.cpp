/*
 * Keeps the kind of blow from Choose until SelectEffect plays its clip and sound on the side's
 * effect object.
 */
#include "battle/common/field/AttackEffectPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "foundation/sound/Cue.h"

namespace {

constexpr const char* kStates[] = {"ef_slash", "ef_blow", "ef_arrow"};

} // namespace

void AttackEffectPlayer::Choose(std::string_view code, bool isSkill)
{
    if (code == "1" || code == "2" || code == "3" || (code == "0" && isSkill)) {
        kind = code[0] - '0';
    }
}

void AttackEffectPlayer::SelectEffect() const
{
    // Kind 2 plays "ef_blow" with "SE_GVG_ATTACK_S_02"; kind 0 plays nothing.
    if (kind > 0) {
        Find<Animator>(isOwnSide ? "Attack_Effects" : "Reverse_Attack_Effects")
            ->Play(kStates[kind - 1], 0);
        Lumbra::Cue::PlaySE(fmt::format("SE_GVG_ATTACK_S_0{}", kind));
    }
}
