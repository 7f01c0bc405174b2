/*
 * Settles whether this client is the room's master by comparing uuids, and tells listeners when
 * the role falls to it.
 */
#include "campaign/room/MasterClientObserver.h"

#include "campaign/model/UsoloDataStore.h"
#include "engine/core/Services.h"

namespace SingleCampaign {

MasterClientObserver& MasterClientObserver::Instance()
{
    return Service<MasterClientObserver>();
}

void MasterClientObserver::ChangeMasterClient(const std::string& uuid)
{
    // Joins and departures both name the master, so an unchanged uuid must not raise the event
    // again.
    if (std::exchange(masterClientUuid, uuid) == uuid) {
        return;
    }
    const auto mainView = UsoloDataStore::GetModel<Structure::MainViewInfo>();
    isMaster = mainView && mainView->user.uuid == uuid;
    if (isMaster) {
        OnChangedMasterClientToSelf.Raise();
    }
}

} // namespace SingleCampaign
