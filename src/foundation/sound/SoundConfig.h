#pragma once

#include <map>
#include <string>

namespace Lumbra {

/// The player's switches for music, effects and voices, copied from the web view, which owns them.
class SoundConfig {
public:
    enum class EKeyNames { bgm, se, voice };
    enum class EValueNames { off, on };

    /// Made and synchronised on first use.
    static SoundConfig& Instance();
    SoundConfig() { SynchronizeSettings(); }

    /// Takes over the web view's switches, and stores them.
    void SynchronizeSettings();
    /// Sets one switch, here and in the stored settings. What is playing goes on.
    void Set(EKeyNames kind, EValueNames value);

    /// A value other than on and off counts as neither enabled nor disabled.
    static bool IsEnableSetting(EKeyNames kind);
    static bool IsDisableSetting(EKeyNames kind);
    /// The key of the stored setting.
    static std::string GetPrefKeyName(EKeyNames kind);

private:
    std::map<EKeyNames, EValueNames> settingsDictionary;
};

} // namespace Lumbra
