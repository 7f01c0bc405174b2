#pragma once

#include "engine/scene/Object.h"

#include <array>

namespace SingleCampaign {

class BehaviourController;

/// The area with a panel for each member, filled afresh from the server whenever it is shown.
class InfoPanelManager : public Component {
public:
    /// The members' places on the field, from the back to the front.
    static constexpr std::array DISPLAY_ORDER{3, 1, 0, 2, 4};

    static constexpr char kPanelBundle[] = "singlecampaign_info_panel";
    static constexpr char kPanelTemplate[] = "info_panel";

    /// Rebuilds the panels from the stored member details.
    void CreateView();
    void Close() { SetActive(false); }

    Ref<SingleCampaign::BehaviourController> BehaviourController;
    Ref<Object> PlayerInfoes;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// The area whose details were asked for and dropped unanswered, as the quest ends, has
    /// nobody to show: it closes.
    void CloseIfWaiting();

    /// Whether the details asked for as it was shown are still to come.
    bool isWaiting = false;
    void OnStart() override;
};

} // namespace SingleCampaign
