#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"

namespace Kavrel {

/// One kind of picture on the reels, and what a chain of it pays. Its object's name is its name.
class Symbol : public Component {
public:
    enum class PayType { Normal, FreesSpin, Bonus, Custom };
    enum class MatchType { Normal, Wild, Scatter, Custom };

    /// Reads `_pays` into `pays` and `minChains`.
    void Validate();
    /// Whether this symbol on a reel carries on a chain of `other`.
    virtual bool CanMatch(const Symbol& other) const;
    /// A chain longer than the pay list pays its last entry.
    virtual int GetPayAmount(int chains) const;
    int GetMaxPay() const { return pays.empty() ? 0 : pays.back(); }
    bool PaysFor(int chains) const { return minChains != -1 && chains >= minChains; }

    /// The clips that a holder plays while it shows this symbol.
    std::shared_ptr<const ClipSet> animator;
    SpritePtr sprite;
    SpritePtr backgroundSprite;
    /// The pays for chains of 1, 2, 3 and so on.
    std::string _pays = "0,0,0,0,0";
    PayType payType = PayType::Normal;
    MatchType matchType = MatchType::Normal;
    std::vector<int> pays;
    /// -1 when nothing pays.
    int minChains = -1;
    bool ignoreThisRound = false;
};

} // namespace Kavrel
