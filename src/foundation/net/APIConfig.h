#pragma once

#include "foundation/platform/ConfigManager.h"

#include <string>

namespace Orvell::Http {

/// What the dispatcher's requests need to know about the app.
class IAPIConfig {
public:
    virtual ~IAPIConfig() = default;

    virtual std::string GetCryptKey() const = 0;
    virtual std::string GetUserAgent() const = 0;
};

using APIConfigManager = Common::ConfigManager<IAPIConfig>;

/// The configured cipher key, and a user agent that names only the device.
class APIDefaultConfig : public IAPIConfig {
public:
    std::string GetCryptKey() const override;
    std::string GetUserAgent() const override;
};

} // namespace Orvell::Http

namespace Lumbra {

/// The game's configuration: the dispatcher sends the same user agent as the battles.
class LumbraAPIConfig : public Orvell::Http::APIDefaultConfig {
public:
    std::string GetUserAgent() const override;
};

} // namespace Lumbra
