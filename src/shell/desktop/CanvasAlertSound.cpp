#include "shell/desktop/CanvasAlertSound.h"

#include "engine/core/Time.h"
#include "engine/ui/Controls.h"
#include "foundation/sound/SoundConfig.h"
#include "foundation/sound/SoundManager.h"

namespace Lumbra::Desktop {
namespace {

using Kind = SoundConfig::EKeyNames;

constexpr char kSampleEffect[] = "4";
/// One for even seconds and one for odd, so that the sample varies.
constexpr const char* kSampleVoices[] = {"201", "301"};

void PlaySample(Kind kind)
{
    SoundManager& sound = SoundManager::Instance();
    switch (kind) {
    case Kind::bgm:
        sound.PlayBGM(sound.LastPlayedBackNameOfBGM(), true);
        break;
    case Kind::se:
        sound.PlaySE(kSampleEffect);
        break;
    case Kind::voice:
        sound.PlayVoice(kSampleVoices[ToInt(Time::RealNow().count()) % 2]);
        break;
    }
}

void changeToggle(Kind kind, bool isOn)
{
    SoundConfig::Instance().Set(kind, isOn ? SoundConfig::EValueNames::on
                                           : SoundConfig::EValueNames::off);
    if (isOn) {
        PlaySample(kind);
    } else if (kind == Kind::bgm) {
        SoundManager& sound = SoundManager::Instance();
        sound.StopBGM(sound.LastPlayedBackNameOfBGM());
    }
}

} // namespace

void CanvasAlertSound::OnCreate()
{
    CanvasAlertBase::OnCreate();
    const auto bind = [this](Toggle& toggle, Kind kind) {
        toggle.SetOnSilently(SoundConfig::IsEnableSetting(kind));
        toggle.changed.Add(this, [kind](bool isOn) { changeToggle(kind, isOn); });
    };
    bind(*m_toggleBGM, Kind::bgm);
    bind(*m_toggleSE, Kind::se);
    bind(*m_toggleVOICE, Kind::voice);
}

} // namespace Lumbra::Desktop
