#pragma once

#include "battle/common/link/BattleLink.h"
#include "engine/render/Drawable.h"

/// Shows one fixed boss picture from the game server, for trying out a figure without a battle.
class BossTest : public Component {
public:
    Ref<Drawable> BossRoot;

private:
    void OnStart() override { Start(ShowPicture()); }

    Routine ShowPicture()
    {
        const SpritePtr picture = co_await BattleLink::loadSprite("img/solo/boss.png");
        BossRoot->SetSprite(picture);
    }
};
