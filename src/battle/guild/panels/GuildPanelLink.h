#pragma once

#include "battle/common/panels/PanelLink.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"

/// What the guild battle's own panels and status views need of its server link.
class IGuildPanelLink : public IPanelLink {
public:
    /// Downloads a picture by its path on the game server, on the link's own object.
    virtual RoutineHandle loadSpriteRoutine(const std::string& path,
                                            std::function<void(SpritePtr)> onLoaded) = 0;
    /// Ends the battle with its banner, unless it has ended already.
    virtual void ForceResult(bool isWin) = 0;

protected:
    ~IGuildPanelLink() = default;
};
