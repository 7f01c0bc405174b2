/*
 * Gives game-server requests their common entry points. `Get` and `Post` go through `Send`, which
 * creates a container on an object of its own and awaits its response, and `GetJson` reads that
 * response as an object. The containers in turn fetch the user agent and the session cookie from
 * here for each attempt.
 */
#include "foundation/net/WWWClient.h"

#include "engine/core/Services.h"
#include "engine/ports/DevicePort.h"
#include "engine/scene/Object.h"
#include "foundation/login/LoginManager.h"
#include "foundation/net/RequestContainer.h"

#include <fmt/core.h>

namespace {

struct UserAgent {
    UserAgent()
    {
        const DeviceInfo& device = Port<DevicePort>().Info();
        // An operating system of "Android OS 13" is written as "Android 13". The text ends in a
        // space.
        text = fmt::format("Mozilla/0.0 ClientRequest {} {} ({} {}) ", device.packageName,
                           device.versionName, device.model,
                           ReplaceAll(device.operatingSystem, "Android OS", "Android"));
    }

    std::string text;
};

// Takes its arguments by value, since a coroutine can still be running after the caller's own
// strings are gone.
Task<Transfer> Send(std::string url, std::optional<TextPairs> form, OnFailure onFailure)
{
    co_return co_await WWWClient::CreateContainer(std::move(url), std::move(form), onFailure)
        .WaitForResponse();
}

} // namespace

Task<Transfer> WWWClient::Get(std::string url, OnFailure onFailure)
{
    return Send(std::move(url), std::nullopt, onFailure);
}

Task<Transfer> WWWClient::Post(std::string url, TextPairs form, OnFailure onFailure)
{
    return Send(std::move(url), std::move(form), onFailure);
}

Task<JsonObject> WWWClient::GetJson(std::string url, OnFailure onFailure)
{
    const Transfer answer = co_await Get(std::move(url), onFailure);
    // A failed answer gets this far under `Report`, or under `Retry` when it is a redirect.
    co_return answer.Succeeded() ? answer.Json() : JsonObject();
}

Lumbra::RequestContainer& WWWClient::CreateContainer(std::string url, std::optional<TextPairs> form,
                                                     OnFailure onFailure)
{
    // The name has to be built before the address is moved into the request below.
    Object& object = Instantiate("request object - " + url);
    object.KeepAcrossScenes();
    // The server acts on its GETs too, so none goes out twice but by the player's retry.
    HttpRequest request{.url = std::move(url), .mayResend = false};
    if (form) {
        request.body = EncodeQuery(*form);
    }
    return object.Add<Lumbra::RequestContainer>(std::move(request), onFailure);
}

const std::string& WWWClient::GetUserAgent()
{
    return Service<UserAgent>().text;
}

std::string WWWClient::GetSessionCookie()
{
    return "PHPSESSID=" + Orvell::Login::LoginManager::GetSessionId();
}
