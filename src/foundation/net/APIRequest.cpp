/*
 * Carries one request from its wire form to its handlers. `Connect` awaits `Exchange`, which polls
 * the transfer once a frame. A good answer goes to the finish handlers and then to the dispatcher;
 * a transport error, a stall or an exception goes through `FailLoadConnection`. Either way the
 * dispatcher then destroys the object, so the end must be reported last.
 */
#include "foundation/net/APIRequest.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/net/APIConfig.h"
#include "foundation/net/APIDispatcher.h"

namespace Orvell::Http {

APIRequest& APIRequest::Create(std::string objectName, std::string url)
{
    auto& request =
        APIDispatcher::Instance().GetObject().AddChild(std::move(objectName)).Add<APIRequest>();
    request.url = std::move(url);
    return request;
}

void APIRequest::AddResultHandler(std::shared_ptr<const IProtocol> protocol, ResultHandler onResult)
{
    onFinish.emplace_back(
        [protocol = std::move(protocol), onResult = std::move(onResult)](const Transfer& answer) {
            onResult(protocol->DeserializeResponse(answer));
        });
}

void APIRequest::FailLoadConnection(const OrvellHttpException& exception)
{
    // Walks a copy, so a handler may change the list while it runs.
    for (const ErrorHandler& handler : std::vector(onError)) {
        if (handler) {
            Guarded([&] { handler(exception); });
        }
    }
    // Before the start the dispatcher does not count this request as in flight, so only its own
    // handlers hear of the failure and the object stays.
    if (started) {
        APIDispatcher::Instance().FailLoadConnection(*this, exception);
    }
}

HttpRequest APIRequest::WireRequest() const
{
    // A login registers: none goes out twice, whatever the transport makes of an early close.
    if (httpMethodType == HttpRequestMethodType::GET) {
        return {.url = url, .mayResend = false};
    }
    HttpRequest wire{url, headers,
                     postData.value_or(form ? EncodeQuery(*form) : std::string(1, '\0')), false};
    // The content type is filled in only when the body came from the form and the creator set no
    // headers at all; one custom header is enough to turn this off.
    if (form && !postData && headers.empty()) {
        wire.headers["Content-Type"] = "application/x-www-form-urlencoded";
    }
    wire.headers["User-Agent"] = APIConfigManager::GetConfig().GetUserAgent();
    return wire;
}

Routine APIRequest::Connect()
{
    started = true;
    try {
        const Transfer answer = co_await Exchange();
        if (!answer.Succeeded()) {
            FailLoadConnection(
                OrvellHttpException(answer.IsDone() ? answer.Error() : "408 Request Timeout"));
            co_return;
        }
        for (const FinishHandler& handler : std::vector(onFinish)) {
            handler(answer);
        }
        APIDispatcher::Instance().FinishConnection(*this);
    } catch (const std::exception& exception) {
        Log::Exception(std::current_exception());
        FailLoadConnection(OrvellHttpException(exception.what()));
    }
}

Task<Transfer> APIRequest::Exchange()
{
    const Transfer transfer(WireRequest());
    float lastProgress = 0;
    Seconds lastProgressTime = Time::Now();
    while (!transfer.IsDone()) {
        // Only a rise in progress restarts the clock: a transfer that stops rising at second 3 is
        // given up at second 18, while one that keeps rising may run for any length of time.
        if (transfer.Progress() > lastProgress) {
            lastProgress = transfer.Progress();
            lastProgressTime = Time::Now();
        }
        if (Time::Now() - lastProgressTime >= TIME_OUT) {
            transfer.Abandon();
            break;
        }
        if (onProgress) {
            onProgress(lastProgress);
        }
        co_await NextFrame();
    }
    co_return transfer;
}

} // namespace Orvell::Http
