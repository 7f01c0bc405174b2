/*
 * Serves one mode's recorded answers out of a JSON fixture that the constructor reads and parses.
 * Web answers and relay answers are stepped through by counters in one shared map, so each
 * question that has an answer moves the recording on.
 */
#include "faults/Recording.h"

#include "engine/data/Files.h"

#include <algorithm>
#include <stdexcept>

Recording::Recording(const std::string& mode)
{
    const std::string file = std::string(LUMBRA_HOSTILE_FIXTURES) + "/" + mode + ".json";
    const auto text = Files::Read(file);
    if (!text) {
        throw std::runtime_error("no recording in " + file);
    }
    fixture_ = JsonObject::Parse(*text);
}

std::vector<std::string> Recording::Paths() const
{
    std::vector<std::string> paths;
    for (const auto& [path, bodies] : fixture_.GetObject("answers")) {
        paths.push_back(path);
    }
    return paths;
}

std::vector<std::string> Recording::RelayedRequests() const
{
    std::vector<std::string> requests;
    for (const auto& [request, answers] : fixture_.GetObject("relay")) {
        requests.push_back(request);
    }
    return requests;
}

std::string Recording::Answer(const std::string& path)
{
    const JsonArray bodies = fixture_.GetObject("answers").GetArray(path);
    if (bodies.IsEmpty()) {
        return "";
    }
    // With two bodies the index runs 0, 1, 1: the counter goes on rising while the last body is
    // repeated.
    const int index = std::min(served_[path]++, bodies.Length() - 1);
    const JsonValue body = bodies[index];
    return body.IsString() ? body.AsString() : body.ToString();
}

JsonArray Recording::Relayed(const std::string& request)
{
    const JsonArray answers = fixture_.GetObject("relay").GetArray(request);
    if (answers.IsEmpty()) {
        return {};
    }
    // The prefix keeps this count apart from that of a web path with the same name.
    const int index = std::min(served_["relay " + request]++, answers.Length() - 1);
    return answers[index].AsArray();
}
