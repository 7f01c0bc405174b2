#pragma once

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

#include <map>

/// The icons of the status effects by their paths, and which of them are on their way.
class AbnormalStatusSpriteCache {
public:
    /// A download that takes longer is asked for again.
    static constexpr Seconds kPatience = 10s;

    SpritePtr Get(const std::string& path) const { return Find(path).sprite; }
    bool IsComplete(const std::string& path) const { return Find(path).status == Status::Complete; }
    /// Whether a download is running that is still worth waiting for.
    bool IsWait(const std::string& path) const
    {
        const Entity entity = Find(path);
        return entity.status == Status::Wait && Time::Now() - entity.startTime <= kPatience;
    }

    /// Whether a drawing is to ask for the icon: it has not come, and no answer without it has
    /// come within the patience, so that a box drawn on every frame does not ask on each.
    bool IsWanted(const std::string& path) const
    {
        const Entity entity = Find(path);
        return !entity.sprite &&
               (entity.status != Status::Complete || Time::Now() - entity.startTime > kPatience);
    }

    void SetWait(const std::string& path) { dicUrlEntity[path] = {Status::Wait, {}, Time::Now()}; }
    void SetComplete(const std::string& path, SpritePtr sprite)
    {
        Entity& entity = dicUrlEntity[path];
        entity = {Status::Complete, std::move(sprite), entity.startTime};
    }

private:
    enum class Status { None, Wait, Complete };

    struct Entity {
        Status status = Status::None;
        SpritePtr sprite;
        Seconds startTime{};
    };

    Entity Find(const std::string& path) const
    {
        const auto entry = dicUrlEntity.find(path);
        return entry == dicUrlEntity.end() ? Entity() : entry->second;
    }

    std::map<std::string, Entity> dicUrlEntity;
};
