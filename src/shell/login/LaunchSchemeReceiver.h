#pragma once

#include "foundation/platform/SingletonComponent.h"

namespace Lumbra {

/// Keeps the URL with which the app was started or last reopened, for the login to report.
class LaunchSchemeReceiver : public Orvell::Common::SingletonComponent<LaunchSchemeReceiver> {
public:
    /// Takes a new URL. A player who is logged in logs in again, so that the server hears of it.
    /// The host calls this by sending the message "TriggerOpenURL" to the root object.
    void TriggerOpenURL(std::string url);

    /// The text between the URL's first and second "?"; empty when there is none.
    std::string Parameter() const;

private:
    void RegisterSelf() override;
    void OnMessage(const std::string& name, const std::string& text) override;

    std::string LaunchSceheme;
};

} // namespace Lumbra
