#pragma once

#include "engine/core/Seconds.h"

#include <functional>
#include <string>

namespace SingleCampaign {

/// How a member plays a card attack, in place of the first action of an ordinary skill.
struct VarothAttackContext {
    std::string CardAttackAnimation;
    Seconds CardAttackDuration{};
    std::function<void()> CardAttackStarter;
    std::function<void()> CardAttackOnComplete;
};

} // namespace SingleCampaign
