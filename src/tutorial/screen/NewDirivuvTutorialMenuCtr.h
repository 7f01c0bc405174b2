/*
 * Holds views that the scene builder has to fill in before OnStart runs, since that writes to the
 * header at once.
 */
#pragma once

#include "campaign/screen/HudViews.h"

/// The tutorial's header and loading cover.
class NewDirivuvTutorialMenuCtr : public Component {
public:
    void HeaderTextMoneyRenew(int setMoney) const;
    void HeaderTextExpRenew(int setExp) const;
    void HeaderWaveRenew(int waveDeno, int waveNum) const;
    void LoadingDispCtr(bool isDisp) const;

    SingleCampaign::HeaderView header;
    Ref<Object> ObjLoding;

private:
    void OnStart() override;
};
