#include "engine/net/Transfer.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"

inline namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

class FileExchange final : public HttpExchange {
public:
    explicit FileExchange(std::string path) : path_(std::move(path)) {}

    float Progress() const override { return 0; }
    void Cancel() override {}

    std::optional<HttpResponse> TakeResponse() override
    {
        auto bytes = Files::Read(path_);
        return bytes ? HttpResponse{.body = *std::move(bytes)}
                     : HttpResponse{.error = bytes.Error()};
    }

private:
    std::string path_;
};

std::unique_ptr<HttpExchange> Begin(const HttpRequest& request)
{
    if (request.url.starts_with(kFileScheme)) {
        return std::make_unique<FileExchange>(request.url.substr(kFileScheme.size()));
    }
    return Port<HttpPort>().Send(request);
}

} // namespace

struct Transfer::State {
    State(std::string url, std::unique_ptr<HttpExchange> exchange)
        : url(std::move(url)), startFrame(Time::Frame()), exchange(std::move(exchange))
    {
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    /// Nobody can read the answer any more, so the connection is not kept for it once the
    /// request is out.
    ~State()
    {
        if (exchange && !exchange->TakeResponse()) {
            exchange->LetGo();
        }
    }

    std::string url;
    std::int64_t startFrame;
    /// Null once the transfer is done or abandoned.
    std::unique_ptr<HttpExchange> exchange;
    bool done = false;
    HttpResponse response{};
};

Transfer::Transfer(const HttpRequest& request)
    : state_(std::make_shared<State>(request.url, Begin(request)))
{
}

const std::string& Transfer::Url() const
{
    return state_->url;
}

bool Transfer::IsDone() const
{
    if (state_->exchange && Time::Frame() > state_->startFrame) {
        if (auto response = state_->exchange->TakeResponse()) {
            state_->response = std::move(*response);
            state_->done = true;
            state_->exchange.reset();
        }
    }
    return state_->done;
}

float Transfer::Progress() const
{
    if (IsDone()) {
        return 1;
    }
    return state_->exchange ? state_->exchange->Progress() : 0;
}

std::string Transfer::Header(std::string_view name) const
{
    const auto header = Headers().find(name);
    return header == Headers().end() ? std::string() : header->second;
}

void Transfer::Abandon() const
{
    if (!IsDone() && state_->exchange) {
        state_->exchange->Cancel();
        state_->exchange.reset();
    }
}

const HttpResponse& Transfer::Response() const
{
    IsDone();
    return state_->response;
}

Task<Transfer> Fetch(HttpRequest request, Seconds timeout)
{
    const Transfer transfer(request);
    const Seconds start = Time::Now();
    while (!transfer.IsDone() && Time::Now() - start < timeout) {
        co_await NextFrame();
    }
    transfer.Abandon();
    co_return transfer;
}

} // namespace Engine
