#pragma once

#include "engine/core/Services.h"
#include "engine/data/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

#include <map>
#include <optional>

namespace SingleCampaign {

class BehaviourController;

/// The stamp panel: small pictures that are posted as chat messages whose text is their name.
class StampManager : public Component {
public:
    static constexpr int STAMP_SIZE = 130;
    static constexpr int STAMP_HISTORY_LENGTH = 4;

    static Ref<StampManager> Instance() { return Service<Ref<StampManager>>(); }

    /// Asks the server for the list and lays the stamps out.
    void SetStamps();
    /// None for a text that is no stamp's name.
    SpritePtr FindStampByName(const std::string& name) const;
    /// A stamp that hangs by its upper left corner. With `canSend`, a tap posts it.
    Object& CreateStampObject(Object& parent, const std::string& name, bool canSend);

    /// Shows the panel, or hides it if it is shown.
    void DispStamp();
    void HideStamp() { Wrapper->SetActive(false); }
    void stamp_OnClick(const std::string& name);
    /// Posts a stamp quietly, leaving the recent row as it is.
    void postStamp(const std::string& name) const;

    Ref<BehaviourController> Controller;
    Ref<Object> Wrapper;
    Ref<Object> Scroll;
    Ref<Object> RecentlyUsingWrapper;
    /// The parent of the stamps in that row.
    Ref<Object> historyStamps;
    /// Its place at first leaves room for the recent row above it.
    Ref<Object> LineUpWrapper;

private:
    void OnCreate() override;

    /// A torn stamp is left out, and the stamps are laid out again once it has been fetched.
    void LayOut(const JsonArray& names);
    void updateStampHistoryArea();

    std::optional<std::map<std::string, SpritePtr>> StampDictionary;
    float totalStampLineUpHeight = 0;
    float historyAreaHeight = 0;
    /// Counts the layouts, so that only the last one is laid out again.
    int layouts = 0;
};

} // namespace SingleCampaign
