#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"

class OmikujiCollect;

/// Sends at most one gold coin along each stretch of the run, takes the player's tap on it, and
/// shows its reward when the server has heard of it.
class OmikujiCoinGenerator : public Component {
public:
    /// Arms the coin that a server's answer promises for the next stretch, if it promises one.
    void CoinGenerateON(const JsonObject& answer);
    /// Ends the stretch's coin, whether it is still to come, on the course or on its way up.
    void CoinDelete();
    /// 1 for a small coin, 2 for a big one, and 0 if none was tapped on this stretch.
    int TappedType() const { return getCoinType; }
    /// Shows the reward of a tapped coin under the icon of the point, counted from 1.
    void PayOut(int pointNumber);

    Ref<OmikujiCollect> omikujiCollect;
    /// Has a hit area and the children "coinMini" and "coinBig".
    Template coin_base;
    /// Where in the interface a tapped coin flies, in world units.
    Ref<Object> getMoveTrgObj;
    Ref<Animator> iconCoin;
    Ref<Animator> aniGetCoinNum;
    Ref<Label> textGetCoinNum;
    /// World units a second.
    float coinMoveSpeed = 0.5;

private:
    Routine RunCoin();
    Routine FlyToIcon();
    bool IsCoinTapped() const;
    void CoinGetIconDisp();

    int coinType = 0;
    int getCoinNum = 0;
    int getCoinType = 0;
    Ref<Object> createCoinObj;
    Ref<Object> targetIcon;
    RoutineHandle coinLife;
};
