#pragma once

#include "engine/render/Groups.h"
#include "slot/reels/HitInfo.h"

namespace Kavrel {

class LineManager;

/// A pay line: one row on each reel.
class Line : public Component {
public:
    /// How the path goes on once its steps are used up.
    enum class LoopMode { Stay, Continue, Loop, PingPong };

    /// Works out `paths` from `row`, counted from `offset` (by default the first visible row).
    void SetPaths(std::optional<int> offset = {});
    /// Ends early where the path leaves the visible rows.
    std::vector<Ref<SymbolHolder>> GetHoldersOnPath() const;

    virtual void OnStartRound();
    void SwitchLine(bool on, bool instant);
    /// Shows the line as on or off; by default as it is.
    virtual void EffectSwitchLine(std::optional<bool> on, bool instant);
    /// These go to the line's colour and back within `duration`.
    virtual Tween DrawPath(Seconds duration, Ease ease);
    virtual Tween HighlightLineIcon(Seconds duration, Ease ease);
    Color gradientColor() const;

    int order = 0;
    int row = 0;
    /// The row steps from reel to reel, such as "0,1,-1".
    std::string _path = "0";
    LoopMode pathLoopMode = LoopMode::Stay;
    Ref<Image> image;
    Ref<AlphaGroup> cg;
    /// The label with the line's number, if it has one.
    Ref<Object> textIndex;
    Ref<LineManager> lineManager;
    std::vector<int> paths;
    /// This round's record; never null.
    std::shared_ptr<HitInfo> hitInfo = std::make_shared<HitInfo>(HitInfo{.isProcessed = true});
    bool isLineEnabled = false;
};

} // namespace Kavrel
