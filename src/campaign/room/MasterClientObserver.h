#pragma once

#include "engine/core/Event.h"

#include <string>

namespace SingleCampaign {

/// Knows whether this client is the room's master, which acts for the enemies and the CPU allies.
class MasterClientObserver {
public:
    static MasterClientObserver& Instance();

    void ChangeMasterClient(const std::string& uuid);
    bool IsMasterClient() const { return isMaster; }

    Event<> OnChangedMasterClientToSelf;

private:
    std::string masterClientUuid;
    bool isMaster = false;
};

} // namespace SingleCampaign
