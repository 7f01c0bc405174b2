#pragma once

#include <string>
#include <string_view>

namespace SingleCampaign {

/// The battle's front to the shared sound manager. It is switched off for the ending, so that no
/// battle sound is heard over it. Names are the catalog's; `Sound` below plays by cue.
class SoundManager {
public:
    static SoundManager& Instance();

    bool Enabled() const { return enabled; }
    /// Switching off also silences what plays; switching on restarts nothing.
    void SetEnabled(bool value);
    const std::string& LastPlayedBackNameOfBGM() const;

    void PlayBGM(const std::string& name, bool infiniteLoop) const;
    void PlaySE(const std::string& name) const;
    void PlayPriorSE(const std::string& name) const;
    void PlayVoice(const std::string& name) const;
    void PauseBGM(const std::string& name) const;
    void PauseSE(const std::string& name) const;
    void PausePriorSE(const std::string& name) const;
    void PauseVoice(const std::string& name) const;
    void ResumeBGM(const std::string& name) const;
    void ResumeSE(const std::string& name) const;
    void ResumePriorSE(const std::string& name) const;
    void ResumeVoice(const std::string& name) const;
    void StopBGM(const std::string& name) const;
    void StopSE(const std::string& name) const;
    void StopPriorSE(const std::string& name) const;
    void StopVoice(const std::string& name) const;

private:
    template <class Operation, class... Args>
    void Forward(Operation operation, const Args&... arguments) const;

    bool enabled = true;
};

/// The battle's effects by cue: `Sound::PlaySE("SE_CS_tap_001")`.
namespace Sound {

void PlaySE(std::string_view cue);
void PlayPriorSE(std::string_view cue);

} // namespace Sound

} // namespace SingleCampaign
