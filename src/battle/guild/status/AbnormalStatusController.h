#pragma once

#include "battle/guild/panels/GuildPanelLink.h"
#include "battle/guild/status/AbnormalStatus.h"
#include "battle/guild/status/AbnormalStatusSpriteCache.h"
#include "engine/scene/Component.h"

#include <optional>

class AbnormalSliderManager;

/// What a row of slots was last asked to show, and the drawing that fills it.
struct AbnormalStatusDrawing {
    /// None while nothing has been drawn with icons.
    std::optional<AbnormalStatusList> shown;
    RoutineHandle routine;
};

/// Knows the buffs and debuffs of each member and of the own guild, and draws them into slots.
class AbnormalStatusController : public Component {
public:
    /// The slots of each half of a member's box.
    static constexpr std::size_t PLAYER_VIEW_BUFF_OR_DEBUFF_NUM = 3;

    /// Takes the effects of a context and redraws the guild's.
    void Parse(const JsonObject& context);
    /// Puts the built-in icons into the cache, so that they need no download.
    Routine SetupCacheForLocal();
    /// Clears the slots, and fills them with a member's effects once their icons are there.
    /// Slots that show these effects already, or are being filled with them, are left as they are,
    /// unless their drawing ended with icons still to come.
    void Draw(int uid, const AbnormalStatusViews& viewList, AbnormalStatusDrawing& drawing);
    /// Whether the last context gave the member any effect.
    bool HasEffects(int uid) const;

    int NumTeamAbnormalStatus() const { return static_cast<int>(abnormalStatusTeam.size()); }

    /// Nothing is drawn until the battle is built and has set this.
    Ref<IGuildPanelLink> holder;
    /// The slots of the guild's effects, and the slider that carries them. Both may be absent.
    AbnormalStatusViews teamViews;
    Ref<AbnormalSliderManager> abnormalSliderManager;

private:
    void ParseMembers(const JsonObject& members);
    /// Replaces the slots' drawing in progress, unless it is of the same effects.
    void Redraw(const AbnormalStatusList& effects, const AbnormalStatusViews& viewList,
                AbnormalStatusDrawing& drawing);
    /// Whether an icon of the effects is still to be asked for or on its way.
    bool IsAwaitingIcons(const AbnormalStatusList& effects) const;
    /// Draws the effects as they were when it started; a change starts another drawing.
    /// `isShown`: the slots show these effects already, and only icons are missing.
    Routine DrawList(AbnormalStatusList effects, AbnormalStatusViews viewList, bool isShown);
    /// Each effect into its slot; `isOnlyAtHand` leaves those whose icon is not cached.
    void DrawEntries(const AbnormalStatusList& effects, const AbnormalStatusViews& viewList,
                     bool isOnlyAtHand) const;
    /// Asks for the icons that are not cached, and draws each into the slots as it comes.
    Routine CacheSprite(AbnormalStatusList effects, AbnormalStatusViews viewList);

    /// By uid. Members are never removed.
    std::map<int, AbnormalStatusList> abnormalStatusPlayerList;
    AbnormalStatusList abnormalStatusTeam;
    AbnormalStatusDrawing teamDrawing;
    AbnormalStatusSpriteCache cache;
};
