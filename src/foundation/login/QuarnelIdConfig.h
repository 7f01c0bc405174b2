#pragma once

#include "foundation/platform/ConfigManager.h"

#include <string>

namespace Orvell::NativeInterfaces {

/// Where the device identity comes from, and under which name it is kept.
class IQuarnelIdentifierConfig {
public:
    virtual ~IQuarnelIdentifierConfig() = default;

    virtual std::string GetAndroidPreferenceKey() const = 0;
    virtual std::string GetAndroidUUIDInitURL() const = 0;
    virtual std::string GetAndroidUUIDRequestURL() const = 0;
    virtual std::string GetAppID() const = 0;
    /// The placeholders of the fallback plug-in.
    virtual std::string GetEditorDebugUUID() const = 0;
    virtual std::string GetEditorDebugTTID() const = 0;
};

using QuarnelIdentifierConfigManager = Common::ConfigManager<IQuarnelIdentifierConfig>;

/// Everything but the app's id, for the configured identity server.
class AbstractQuarnelIdentifierDefaultConfig : public IQuarnelIdentifierConfig {
public:
    std::string GetAndroidPreferenceKey() const override { return "ORVELL_IDMANAGER"; }
    std::string GetAndroidUUIDInitURL() const override { return UuidServer() + "init"; }
    std::string GetAndroidUUIDRequestURL() const override { return UuidServer() + "uuid"; }
    std::string GetEditorDebugUUID() const override { return kPlaceholder; }
    std::string GetEditorDebugTTID() const override { return kPlaceholder; }

private:
    static constexpr char kPlaceholder[] = "XXXXXXXX-XXXX-XXXX-XXXXXXXXXXXX";

    /// The server's base URL, with the closing slash.
    virtual std::string UuidServer() const;
};

} // namespace Orvell::NativeInterfaces

namespace Lumbra {

/// The game's identity configuration, which follows the domain lookup.
class QuarnelIdConfig : public Orvell::NativeInterfaces::AbstractQuarnelIdentifierDefaultConfig {
public:
    std::string GetAppID() const override { return "18"; }

private:
    std::string UuidServer() const override;
};

} // namespace Lumbra
