#pragma once

#include "engine/core/Services.h"

namespace Orvell::Common {

/// Holds the implementation of a configuration interface that the game installs at the login.
template <class Config>
class ConfigManager {
public:
    static void SetConfig(std::shared_ptr<Config> config)
    {
        Service<ConfigManager>().config = std::move(config);
    }

    /// Throws when none is installed.
    static Config& GetConfig()
    {
        const auto& installed = Service<ConfigManager>().config;
        if (!installed) {
            Services::ThrowMissing(typeid(Config));
        }
        return *installed;
    }

private:
    std::shared_ptr<Config> config;
};

} // namespace Orvell::Common
