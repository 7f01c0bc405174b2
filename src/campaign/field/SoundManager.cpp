/*
 * Passes requests to play, pause, resume and stop sounds on to the shared sound manager while the
 * switch is on, and drops them while it is off. The per-name methods all go through `Forward`,
 * which tests the switch and calls the given method of the shared manager. `SetEnabled` goes round
 * that gate to silence what is playing. The cue functions in `Sound` first turn a cue into a name
 * and then take the same gated path.
 */
#include "campaign/field/SoundManager.h"

#include "engine/core/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundMapper.h"

namespace SingleCampaign {

namespace {

using Shared = Lumbra::SoundManager;

/// Takes a copy of the table, because stopping a sound removes it from there.
void StopAll(Shared::PlayingTable playing, void (Shared::*stop)(const std::string&))
{
    for (const auto& [name, sound] : playing) {
        (Shared::Instance().*stop)(name);
    }
}

} // namespace

SoundManager& SoundManager::Instance()
{
    return Service<SoundManager>();
}

void SoundManager::SetEnabled(bool value)
{
    // The switch is already off when the stops below run, so they call the shared manager
    // directly; this class's own stop methods would drop them.
    enabled = value;
    if (enabled) {
        return;
    }
    Shared& shared = Shared::Instance();
    if (!LastPlayedBackNameOfBGM().empty()) {
        shared.StopBGM(LastPlayedBackNameOfBGM());
    }
    StopAll(shared.PlayingBackBGM(), &Shared::StopBGM);
    StopAll(shared.PlayingBackSE(), &Shared::StopSE);
    StopAll(shared.PlayingBackPriorSE(), &Shared::StopPriorSE);
    StopAll(shared.PlayingBackVoice(), &Shared::StopVoice);
}

// Answers even while the switch is off, because it does not go through `Forward`.
const std::string& SoundManager::LastPlayedBackNameOfBGM() const
{
    return Shared::Instance().LastPlayedBackNameOfBGM();
}

template <class Operation, class... Args>
void SoundManager::Forward(Operation operation, const Args&... arguments) const
{
    if (enabled) {
        (Shared::Instance().*operation)(arguments...);
    }
}

// A request made while switched off is lost, not queued, so the caller must ask again after
// switching on.
void SoundManager::PlayBGM(const std::string& name, bool infiniteLoop) const
{
    Forward(&Shared::PlayBGM, name, infiniteLoop);
}

void SoundManager::PlaySE(const std::string& name) const
{
    Forward(&Shared::PlaySE, name);
}

void SoundManager::PlayPriorSE(const std::string& name) const
{
    Forward(&Shared::PlayPriorSE, name);
}

void SoundManager::PlayVoice(const std::string& name) const
{
    Forward(&Shared::PlayVoice, name);
}

void SoundManager::PauseBGM(const std::string& name) const
{
    Forward(&Shared::PauseBGM, name);
}

void SoundManager::PauseSE(const std::string& name) const
{
    Forward(&Shared::PauseSE, name);
}

void SoundManager::PausePriorSE(const std::string& name) const
{
    Forward(&Shared::PausePriorSE, name);
}

void SoundManager::PauseVoice(const std::string& name) const
{
    Forward(&Shared::PauseVoice, name);
}

void SoundManager::ResumeBGM(const std::string& name) const
{
    Forward(&Shared::ResumeBGM, name);
}

void SoundManager::ResumeSE(const std::string& name) const
{
    Forward(&Shared::ResumeSE, name);
}

void SoundManager::ResumePriorSE(const std::string& name) const
{
    Forward(&Shared::ResumePriorSE, name);
}

void SoundManager::ResumeVoice(const std::string& name) const
{
    Forward(&Shared::ResumeVoice, name);
}

void SoundManager::StopBGM(const std::string& name) const
{
    Forward(&Shared::StopBGM, name);
}

void SoundManager::StopSE(const std::string& name) const
{
    Forward(&Shared::StopSE, name);
}

void SoundManager::StopPriorSE(const std::string& name) const
{
    Forward(&Shared::StopPriorSE, name);
}

void SoundManager::StopVoice(const std::string& name) const
{
    Forward(&Shared::StopVoice, name);
}

// The cue is resolved even while switched off; just the playing is held back.
void Sound::PlaySE(std::string_view cue)
{
    SoundManager::Instance().PlaySE(Lumbra::SoundMapper::Solve(cue));
}

void Sound::PlayPriorSE(std::string_view cue)
{
    SoundManager::Instance().PlayPriorSE(Lumbra::SoundMapper::Solve(cue));
}

} // namespace SingleCampaign
