#pragma once

#include "battle/guild/panels/GuildPanelLink.h"
#include "engine/scene/Component.h"

#include <map>

/// A member's hero type and the picture names of the seals.
struct SealCntx {
    int uid = 0;
    int heroType = 0;
    std::vector<std::string> sealImgList;
};

/// Knows every member's seals, and loads their pictures through a cache that lasts for the battle.
class SealCntxController : public Component {
public:
    /// Null for an unknown member.
    const SealCntx* Search(int uid) const;
    SealCntx& SearchOrCreate(int uid);

    /// Replaces everybody's seals with the answer's "seal_view_info", if it has one.
    void Parse(const JsonObject& answer);
    void ParseFromContext(const JsonObject& context) { Parse(context); }

    /// These show a cached picture at once, and then give a handle that is not running.
    static RoutineHandle LoadSeal(IGuildPanelLink& holder, const Ref<Image>& image,
                                  const std::string& path);
    static RoutineHandle LoadSealIcon(IGuildPanelLink& holder, const Ref<Image>& image,
                                      std::string_view name);
    static RoutineHandle LoadSealHeroType(IGuildPanelLink& holder, const Ref<Image>& image,
                                          int heroType);

private:
    void OnStart() override;

    std::map<int, SealCntx> sealCntxList;
};
