#pragma once

#include "engine/scene/Object.h"

#include <memory>

namespace SingleCampaign {

namespace Structure {
struct EnemyInfo;
}

class EnemyFigure;
class SoldierAction;
class TextureLoader;
class ViewManager;

/// Makes the actors of the room's members and of the wave's enemies, and puts them in their places.
class ActorSpawner : public Component {
public:
    /// The members wait off the field until they are brought in.
    void SpawnMembers();
    /// Fills the members' actors anew, slot by slot; a slot without one forces a reload.
    void RefillMembers();
    /// Puts a member in its place, unless a joint attack that it has no part in is playing.
    void BringIn(SoldierAction& member) const;
    /// In place of those on the field. A boss comes a bundle load later than the others.
    void SpawnEnemies();
    /// Also gives up the bosses that are still loading.
    void CleanEnemies();

    Ref<ViewManager> view;
    /// These build a figure on the object that they are given.
    Template SoldierObject;
    Template EnemyObject;

private:
    using Enemy = std::shared_ptr<Structure::EnemyInfo>;

    bool SitsOutJointAttack(const SoldierAction& member) const;
    EnemyFigure& Place(const Enemy& enemy, const Template& build, Vec2 place) const;
    void PlaceMinion(const Enemy& enemy, Vec2 place) const;
    Routine PlaceBoss(Enemy enemy, Vec2 place);
    Routine LoadBossPicture(Ref<EnemyFigure> boss, std::string name);

    Ref<TextureLoader> bossTextures;
};

} // namespace SingleCampaign
