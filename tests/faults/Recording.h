#pragma once

#include "engine/data/Json.h"

#include <map>
#include <string>
#include <vector>

/// The recorded answers of one play-through: for each path, the bodies in the order in which they
/// came; the last one stands for any later request.
class Recording {
public:
    /// Reads the fixture of the mode's name; throws when there is none.
    explicit Recording(const std::string& mode);

    JsonObject Parameters() const { return fixture_.GetObject("params"); }
    std::vector<std::string> Paths() const;
    /// The requests that the relay answers, "room_join" among them.
    std::vector<std::string> RelayedRequests() const;

    std::string Answer(const std::string& path);
    /// Serves every path's answers from the first again, as for a mode opened afresh.
    void Rewind() { served_.clear(); }
    /// What the relay says to a request, or to "room_join".
    JsonArray Relayed(const std::string& request);

private:
    JsonObject fixture_;
    std::map<std::string, int> served_;
};
