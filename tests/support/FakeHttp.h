#pragma once

#include "engine/core/Seconds.h"
#include "engine/data/Json.h"
#include "engine/ports/HttpPort.h"

#include <list>
#include <vector>

/// A scripted web server that records what it is asked.
///
///     http.On("gvg/refresh_fact_v2").Reply(R"({"result":true})");
///     http.Once("gvg/attack_fact").Fail();
///     http.On("img/*").Reply(picture).After(2s);
///     ...
///     EXPECT_EQ(http.Last("gvg/attack_fact").Query("battle_num"), "3");
///
/// A path is a URL's part between the host and the query. Its leading slash may be left out, and a
/// closing "*" stands for any rest. A request that no route takes gets "404 Not Found", unless the
/// test says otherwise with `Unrouted`.
class FakeHttp final : public HttpPort {
public:
    /// A request as the server saw it.
    struct Request : HttpRequest {
        std::string Path() const;
        /// The query as sent, without its "?".
        std::string QueryText() const;
        /// The decoded value of a query parameter; empty when there is none.
        std::string Query(std::string_view name) const;
        /// The decoded value of a posted form field; empty when there is none.
        std::string Field(std::string_view name) const;
        std::string Header(std::string_view name) const;
    };

    /// How requests for one path are answered: with "200 OK" and no body unless told otherwise.
    class Route {
    public:
        /// A text is the body as it stands; any other value is sent as JSON.
        Route& Reply(const JsonValue& body);
        /// Works the body out for each request.
        Route& Handle(std::function<JsonValue(const Request&)> handler);
        /// From 400 on, the status is also the error text.
        Route& Status(int code, const std::string& reason);
        Route& Header(std::string_view name, std::string value);
        /// The "300" answer with a page that sends the game back to the web view.
        Route& Redirect(std::string location);
        /// No answer at all, only the transport's error text.
        Route& Fail(std::string error = "Connection refused");
        /// Answers this much real time later.
        Route& After(Seconds delay);

    private:
        friend class FakeHttp;

        std::string path_;
        bool once_ = false;
        Seconds delay_{};
        HttpResponse response_{.headers = {{"STATUS", "HTTP/1.1 200 OK"}}};
        std::function<JsonValue(const Request&)> handler_;
    };

    /// A lasting route. The newest one that fits a request answers it.
    Route& On(std::string path);
    /// A route for one request. These come before the lasting ones, the oldest first.
    Route& Once(std::string path);
    /// Answers requests that no route takes from the files under `folder`.
    void Serve(std::string folder) { folder_ = std::move(folder); }
    /// How a request is answered that neither a route nor a served file takes.
    Route& Unrouted() { return unrouted_; }

    /// Keeps requests for the path waiting until `Release`.
    void Hold(std::string path) { heldPaths_.push_back(std::move(path)); }
    /// Ends the hold and answers the waiting requests by the routes as they are now.
    void Release(std::string_view path);
    /// Answers the waiting requests that the test picks; the holds stay for those to come.
    void ReleaseIf(const std::function<bool(const Request&)>& isReleased);
    /// The requests that are kept waiting, in the order they came.
    std::vector<Request> HeldRequests() const;
    /// Sets the progress of the requests that are waiting.
    void SetProgress(std::string_view path, float progress);

    std::vector<Request> Requests(std::string_view path = "*") const;
    /// How many requests came, of all paths: cheaper than `Count` for a test that looks each frame.
    std::size_t RequestTotal() const { return requests_.size(); }
    int Count(std::string_view path = "*") const;
    /// How many requests for the path the client gave up on before their answer came.
    int Cancelled(std::string_view path = "*") const;
    /// The requests that the client gave up on before their answer came, in that order.
    const std::vector<Request>& CancelledRequests() const { return cancelled_; }
    /// Throws, which fails the test, when there was no such request.
    Request Last(std::string_view path = "*") const;
    void ForgetRequests()
    {
        requests_.clear();
        cancelled_.clear();
    }

    std::unique_ptr<HttpExchange> Send(const HttpRequest& request) override;

private:
    struct Call;
    class Exchange;

    Route TakeRoute(const Request& request);
    void Answer(Call& call);
    void Cancel(const std::shared_ptr<Call>& call);

    std::list<Route> routes_;
    std::string folder_;
    Route unrouted_ = Route().Status(404, "Not Found");
    std::vector<std::string> heldPaths_;
    std::vector<std::shared_ptr<Call>> held_;
    std::vector<Request> requests_;
    std::vector<Request> cancelled_;
};
