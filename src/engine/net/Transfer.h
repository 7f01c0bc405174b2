#pragma once

#include "engine/core/Seconds.h"
#include "engine/data/Json.h"
#include "engine/ports/HttpPort.h"
#include "engine/routine/Routine.h"

inline namespace Engine {

/// One HTTP request and its answer, or the reading of a "file://" address.
///
/// Copies share the one transfer. It never finishes in the frame in which it starts; until it is
/// done its error, body and headers read as empty. When the last copy goes before the answer has
/// come, the request still reaches the server, and its connection is freed as soon as it has.
class Transfer {
public:
    /// Sends the request now.
    explicit Transfer(const HttpRequest& request);

    const std::string& Url() const;
    bool IsDone() const;
    /// Done, and without an error.
    bool Succeeded() const { return IsDone() && Error().empty(); }
    /// From 0 to 1.
    float Progress() const;
    /// The transport's error, or an error status such as "404 Not Found"; empty on success.
    const std::string& Error() const { return Response().error; }

    /// The body: text or bytes.
    const std::string& Text() const { return Response().body; }
    /// Parses the body; missing unless it is a JSON object.
    JsonObject Json() const { return JsonObject::Parse(Text()); }
    /// Under upper-case names, with the status line under "STATUS".
    const HttpHeaders& Headers() const { return Response().headers; }
    /// Empty when there is no header of that upper-case name.
    std::string Header(std::string_view name) const;

    /// Stops listening and frees the connection: a transfer that is not done by now never will be.
    void Abandon() const;

private:
    struct State;

    const HttpResponse& Response() const;

    std::shared_ptr<State> state_;
};

/// Sends the request and waits until it is done or `timeout` of game time has passed. A transfer
/// that comes back not done has timed out.
Task<Transfer> Fetch(HttpRequest request, Seconds timeout = 30s);

} // namespace Engine
