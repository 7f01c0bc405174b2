/*
 * Writes the given numbers into the header's labels and switches the loading cover; it keeps no
 * totals, so callers pass the full sum each time.
 */
#include "tutorial/screen/NewDirivuvTutorialMenuCtr.h"

#include "engine/scene/Object.h"

void NewDirivuvTutorialMenuCtr::OnStart()
{
    HeaderTextExpRenew(0);
    HeaderTextMoneyRenew(0);
    // The total comes first: this reads as wave 1 of 2.
    HeaderWaveRenew(2, 1);
}

void NewDirivuvTutorialMenuCtr::HeaderTextMoneyRenew(int setMoney) const
{
    header.money->SetText(std::to_string(setMoney));
}

void NewDirivuvTutorialMenuCtr::HeaderTextExpRenew(int setExp) const
{
    header.exp->SetText(std::to_string(setExp));
}

void NewDirivuvTutorialMenuCtr::HeaderWaveRenew(int waveDeno, int waveNum) const
{
    header.waveDeno->SetText(std::to_string(waveDeno));
    header.waveNumerator->SetText(std::to_string(waveNum));
}

void NewDirivuvTutorialMenuCtr::LoadingDispCtr(bool isDisp) const
{
    ObjLoding->SetActive(isDisp);
}
