/*
 * Plays the server's side of HTTP exchanges inside the test process. Send records a request, then
 * either parks it in held_ or answers it at once; the exchange it returns shares the same Call, so
 * an answer written there later still reaches the client. The client polls TakeResponse, which
 * gives nothing until the answer is due. Routes are looked up when a request is answered, not when
 * it is sent, so a held request sees routes added meanwhile.
 */
#include "support/FakeHttp.h"

#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"

#include <algorithm>

namespace {

constexpr int kFirstErrorStatus = 400;

bool Fits(std::string_view pattern, const FakeHttp::Request& request)
{
    const std::string wanted = (pattern.starts_with('/') ? "" : "/") + std::string(pattern);
    return wanted.ends_with('*') ? request.Path().starts_with(wanted.substr(0, wanted.size() - 1))
                                 : request.Path() == wanted;
}

std::string ValueIn(std::string_view query, std::string_view wanted)
{
    for (const auto& [name, value] : DecodeQuery(query)) {
        if (name == wanted) {
            return value;
        }
    }
    return {};
}

} // namespace

// Shared by the exchange and, while the request waits, by held_. An empty response means not yet
// answered, already taken or cancelled.
struct FakeHttp::Call {
    Request request;
    float progress = 0;
    Seconds due{};
    std::optional<HttpResponse> response{};
};

class FakeHttp::Exchange final : public HttpExchange {
public:
    Exchange(std::shared_ptr<Call> call, FakeHttp& server) : call_(std::move(call)), server_(server)
    {
    }

    float Progress() const override { return call_->progress; }
    std::optional<HttpResponse> TakeResponse() override
    {
        return Time::RealNow() >= call_->due ? std::exchange(call_->response, std::nullopt)
                                             : std::nullopt;
    }
    void Cancel() override { server_.Cancel(call_); }

private:
    std::shared_ptr<Call> call_;
    FakeHttp& server_;
};

std::string FakeHttp::Request::Path() const
{
    const std::string address = SplitOnce(SplitOnce(url, "?").first, "://").second;
    return "/" + SplitOnce(address, "/").second;
}

std::string FakeHttp::Request::QueryText() const
{
    return SplitOnce(url, "?").second;
}
std::string FakeHttp::Request::Query(std::string_view name) const
{
    return ValueIn(QueryText(), name);
}
std::string FakeHttp::Request::Field(std::string_view name) const
{
    return ValueIn(body.value_or(""), name);
}

std::string FakeHttp::Request::Header(std::string_view name) const
{
    const auto header = headers.find(name);
    return header == headers.end() ? "" : header->second;
}

// A fixed body is a handler that ignores the request, so the last call of Reply or Handle counts.
FakeHttp::Route& FakeHttp::Route::Reply(const JsonValue& body)
{
    return Handle([body](const Request&) { return body; });
}

FakeHttp::Route& FakeHttp::Route::Handle(std::function<JsonValue(const Request&)> handler)
{
    handler_ = std::move(handler);
    return *this;
}

FakeHttp::Route& FakeHttp::Route::Status(int code, const std::string& reason)
{
    const std::string status = std::to_string(code) + " " + reason;
    response_.error = code >= kFirstErrorStatus ? status : "";
    return Header("STATUS", "HTTP/1.1 " + status);
}

FakeHttp::Route& FakeHttp::Route::Header(std::string_view name, std::string value)
{
    response_.headers[ToUpper(name)] = std::move(value);
    return *this;
}

FakeHttp::Route& FakeHttp::Route::Redirect(std::string location)
{
    return Status(300, "Multiple Choices")
        .Header("Location", std::move(location))
        .Header("Content-Type", "text/html; charset=UTF-8");
}

FakeHttp::Route& FakeHttp::Route::Fail(std::string error)
{
    // This replaces the whole response, with its default status and any headers set before; a
    // handler and a delay stay.
    response_ = {.error = std::move(error)};
    return *this;
}

FakeHttp::Route& FakeHttp::Route::After(Seconds delay)
{
    delay_ = delay;
    return *this;
}

FakeHttp::Route& FakeHttp::On(std::string path)
{
    // The list keeps the returned reference valid while further routes are added.
    Route& route = routes_.emplace_back();
    route.path_ = std::move(path);
    return route;
}

FakeHttp::Route& FakeHttp::Once(std::string path)
{
    Route& route = On(std::move(path));
    route.once_ = true;
    return route;
}

void FakeHttp::Release(std::string_view path)
{
    // Only holds spelled exactly like this path end, while the waiting requests are matched by
    // pattern. The hold goes first, so a request sent from a handler below is no longer caught by
    // it.
    std::erase(heldPaths_, path);
    // The loop needs a list of its own, because it refills held_ with the calls that stay.
    for (const auto& call : std::exchange(held_, {})) {
        if (Fits(path, call->request)) {
            Answer(*call);
        } else {
            held_.push_back(call);
        }
    }
}

void FakeHttp::ReleaseIf(const std::function<bool(const Request&)>& isReleased)
{
    for (const auto& call : std::exchange(held_, {})) {
        if (isReleased(call->request)) {
            Answer(*call);
        } else {
            held_.push_back(call);
        }
    }
}

std::vector<FakeHttp::Request> FakeHttp::HeldRequests() const
{
    std::vector<Request> requests;
    for (const auto& call : held_) {
        requests.push_back(call->request);
    }
    return requests;
}

void FakeHttp::SetProgress(std::string_view path, float progress)
{
    for (const auto& call : held_) {
        if (Fits(path, call->request)) {
            call->progress = progress;
        }
    }
}

std::vector<FakeHttp::Request> FakeHttp::Requests(std::string_view path) const
{
    std::vector<Request> requests = requests_;
    std::erase_if(requests, [&](const Request& request) { return !Fits(path, request); });
    return requests;
}

int FakeHttp::Count(std::string_view path) const
{
    return static_cast<int>(std::ranges::count_if(
        requests_, [&](const Request& request) { return Fits(path, request); }));
}

int FakeHttp::Cancelled(std::string_view path) const
{
    return static_cast<int>(std::ranges::count_if(
        cancelled_, [&](const Request& request) { return Fits(path, request); }));
}

FakeHttp::Request FakeHttp::Last(std::string_view path) const
{
    const auto requests = Requests(path);
    if (requests.empty()) {
        throw std::runtime_error("nothing asked for " + std::string(path));
    }
    return requests.back();
}

std::unique_ptr<HttpExchange> FakeHttp::Send(const HttpRequest& request)
{
    const auto call = std::make_shared<Call>(Call{.request = {request}});
    requests_.push_back(call->request);
    if (std::ranges::any_of(heldPaths_,
                            [&](const std::string& path) { return Fits(path, call->request); })) {
        held_.push_back(call);
    } else {
        Answer(*call);
    }
    return std::make_unique<Exchange>(call, *this);
}

// Walks from the oldest route to the newest: the first fitting one-time route wins at once, while
// each fitting lasting route replaces the one before. After On("a"), On("*") and Once("a"), the
// first request for "/a" gets the third route and the next one the "*" route.
FakeHttp::Route FakeHttp::TakeRoute(const Request& request)
{
    const Route* lasting = nullptr;
    for (auto route = routes_.begin(); route != routes_.end(); ++route) {
        if (!Fits(route->path_, request)) {
            continue;
        }
        if (route->once_) {
            // Moved out first, as the erase destroys the list's own route.
            Route taken = std::move(*route);
            routes_.erase(route);
            return taken;
        }
        lasting = &*route;
    }
    if (lasting) {
        return *lasting;
    }
    // Path() starts with a slash, so without a folder the name would point at the root of the
    // disk.
    if (const std::string file = folder_ + request.Path();
        !folder_.empty() && Files::Exists(file)) {
        return Route().Reply(*Files::Read(file));
    }
    return unrouted_;
}

void FakeHttp::Cancel(const std::shared_ptr<Call>& call)
{
    cancelled_.push_back(call->request);
    // Once out of held_, the call is not answered by a later Release; the reset drops an answer
    // whose delay is still running.
    std::erase(held_, call);
    call->response.reset();
}

void FakeHttp::Answer(Call& call)
{
    const Route route = TakeRoute(call.request);
    // The delay counts from here, so for a held request it starts at the release.
    call.due = Time::RealNow() + route.delay_;
    call.response = route.response_;
    // The handler supplies only the body; status, headers and error stay the route's. It runs now,
    // even when the answer is delayed.
    if (route.handler_) {
        call.response->body = route.handler_(call.request).AsText();
    }
}
