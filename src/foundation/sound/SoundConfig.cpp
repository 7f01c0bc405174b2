/*
 * Copies the three sound switches from the web view into a map and the stored settings, and
 * answers queries from the map.
 */
#include "foundation/sound/SoundConfig.h"

#include "engine/core/Services.h"
#include "engine/data/StoredSettings.h"
#include "foundation/platform/WebViewPlugin.h"

namespace Lumbra {
namespace {

const char* NameOf(SoundConfig::EKeyNames kind)
{
    // Indexed by the enum's value, so the order has to follow EKeyNames.
    constexpr const char* kNames[] = {"bgm", "se", "voice"};
    return kNames[static_cast<int>(kind)];
}

} // namespace

SoundConfig& SoundConfig::Instance()
{
    return Service<SoundConfig>();
}

void SoundConfig::SynchronizeSettings()
{
    // Covers every kind, because the queries below use at(), which throws for a kind that was
    // never set.
    for (const EKeyNames kind : {EKeyNames::bgm, EKeyNames::se, EKeyNames::voice}) {
        Set(kind, EValueNames{WebViewPlugin::GetSoundSettings(NameOf(kind))});
    }
}

void SoundConfig::Set(EKeyNames kind, EValueNames value)
{
    settingsDictionary[kind] = value;
    Service<StoredSettings>().SetInt(GetPrefKeyName(kind), static_cast<int>(value));
}

bool SoundConfig::IsEnableSetting(EKeyNames kind)
{
    return Instance().settingsDictionary.at(kind) == EValueNames::on;
}

// Not the opposite of IsEnableSetting: for a value of 2 both are false, and a channel that asks
// only this still plays.
bool SoundConfig::IsDisableSetting(EKeyNames kind)
{
    return Instance().settingsDictionary.at(kind) == EValueNames::off;
}

std::string SoundConfig::GetPrefKeyName(EKeyNames kind)
{
    return std::string("sound-config-") + NameOf(kind);
}

} // namespace Lumbra
