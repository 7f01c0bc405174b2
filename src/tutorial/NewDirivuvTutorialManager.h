#pragma once

#include "campaign/field/PlayerLoad.h"
#include "engine/scene/Object.h"

#include <array>

inline namespace Engine {
class Animator;
class Canvas;
} // namespace Engine

namespace SingleCampaign {
class LoadingTipsText;
}

class NewDirivuvTutorialEnemyCtr;
class NewDirivuvTutorialMenuCtr;
class NewDirivuvTutorialTalkCtr;
class NewDirivuvTutorialUnitCtr;
class NewDirivuvTutorialVarothAtkManger;

/// Sets up the tutorial's battle, which needs no server, and stages what its steps ask for.
class NewDirivuvTutorialManager : public Component {
public:
    static constexpr int kUnitCount = 5;

    NewDirivuvTutorialUnitCtr& Player() const;

    /// Marches on to the foot soldier (1) or to the boss (2).
    void playNewWave(int waveCnt);
    /// The allies run in and greet the player, and the last of them heals him.
    void AllAllyUnitFrmIN();

    // The stages that lead to the joint attack.
    void VarothAttackFull() const;
    void VarothAttackReady() const;
    void VarothAttackBusyouSelect();
    void VarothAttackAnimeStart() const;

    static void PlayMapBGM();
    static void StopBGM();

    Ref<NewDirivuvTutorialMenuCtr> menuCtr;
    Ref<NewDirivuvTutorialTalkCtr> tutorialCtr;
    Ref<NewDirivuvTutorialVarothAtkManger> varothAtkManager;
    Ref<SingleCampaign::LoadingTipsText> TipsText;
    Template jobBase;
    Template enemyZakoBase;
    Template enemyBossBase;
    std::vector<Ref<Canvas>> canvases;
    /// Plays the march to the next wave.
    Ref<Animator> contents;
    /// Its first children are the units' slots.
    Ref<Object> left;
    Ref<Object> right;

    /// The player's unit, then the allies.
    std::array<Ref<NewDirivuvTutorialUnitCtr>, kUnitCount> allyUnit;
    Ref<NewDirivuvTutorialEnemyCtr> enemyZakoUnit;
    Ref<NewDirivuvTutorialEnemyCtr> enemyBossUnit;

private:
    void OnStart() override;

    void FitCanvases() const;
    Routine loadEnd();
    void unitReady(const std::string& userName);
    Ref<NewDirivuvTutorialEnemyCtr> CreateEnemy(std::string objectName, const Template& base,
                                                std::string name, int attribute);
    Routine allyUnitsComment();

    SingleCampaign::SoldierSheets sheets;
};
