/*
 * Decides which server answers are spoilt and how, and wraps an HTTP sender so that the spoiling
 * happens on the way back. Send passes the request on unaltered; once the inner answer arrives,
 * the exchange draws a fault, applies it and holds the result until it is due. Faults inside a
 * body work on a parsed JSON tree: the places that suit the fault are collected, one is picked and
 * altered, and the tree is written back as text. The random choices share one generator, so the
 * outcome depends on the seed and on the order in which answers arrive.
 */
#include "faults/Hostility.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/data/Text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <iostream>

namespace {

using Json = nlohmann::ordered_json;

// None is left out because Draw picks from here only once an answer is to be spoilt. Each entry is
// equally likely.
constexpr std::array kFaults{
    Fault::DroppedKey,  Fault::ChangedType, Fault::HugeNumber, Fault::NegativeNumber,
    Fault::EmptiedList, Fault::DoubledList, Fault::CutShort,   Fault::Late,
    Fault::Never,       Fault::ServerError,
};

/// Stands in the tree for a number that JSON can write but no double holds; the number is put in
/// once the tree is written out.
constexpr char kOverflow[] = "(overflow)";
constexpr char kOverflowText[] = "1e400";

bool IsDigitCharacter(char letter)
{
    return letter >= '0' && letter <= '9';
}

/// One place in a tree: a member of an object, an item of a list, or the whole.
struct Place {
    // Points into the parsed tree, so it holds only until a change to the tree moves or removes
    // the value.
    Json* value;
    // Null for the whole.
    Json* parent;
    std::string key;
    // For {"a":[5]} the paths are "" for the whole, "/a" and "/a/0".
    std::string path;
};

void Collect(Json& value, Json* parent, std::string key, const std::string& path,
             std::vector<Place>& places)
{
    places.push_back({&value, parent, key, path});
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            Collect(member, &value, name, path + "/" + name, places);
        }
    } else if (value.is_array()) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            Collect(value[index], &value, std::to_string(index), path + "/" + std::to_string(index),
                    places);
        }
    }
}

// Keeps out places where the fault would change nothing or could not be applied. Faults that don't
// alter the tree fit nowhere.
bool Fits(Fault fault, const Place& place)
{
    const Json& value = *place.value;
    switch (fault) {
    case Fault::DroppedKey:
        // List items and the whole are excluded, because SpoilBody erases by name and that works
        // on objects only.
        return place.parent && place.parent->is_object();
    case Fault::ChangedType:
        // The whole answer too: a list, a number or null where an object was.
        return true;
    case Fault::HugeNumber:
    case Fault::NegativeNumber:
        // Text made up of digits counts as a number too. The check for empty text is needed
        // because all_of is true for an empty range.
        return value.is_number() ||
               (value.is_string() && !value.get_ref<const std::string&>().empty() &&
                std::ranges::all_of(value.get_ref<const std::string&>(), IsDigitCharacter));
    case Fault::EmptiedList:
        return (value.is_array() || value.is_object()) && !value.empty();
    case Fault::DoubledList:
        return (value.is_array() || value.is_object()) && !value.empty();
    default:
        return false;
    }
}

/// A value of another kind than the one it replaces.
Json OtherThan(const Json& value, int pick)
{
    const std::array others{Json("x"),      Json(7),       Json(true), Json(nullptr),
                            Json::object(), Json::array(), Json(""),   Json(-0.5)};
    Json other = others[static_cast<std::size_t>(pick) % others.size()];
    // If a string draws "x", the types match and null is used instead.
    return other.type() == value.type() ? Json(nullptr) : other;
}

} // namespace

const char* NameOf(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return "none";
    case Fault::DroppedKey:
        return "a key dropped";
    case Fault::ChangedType:
        return "a type changed";
    case Fault::HugeNumber:
        return "a huge number";
    case Fault::NegativeNumber:
        return "a negative number";
    case Fault::EmptiedList:
        return "a list emptied";
    case Fault::DoubledList:
        return "a list doubled";
    case Fault::CutShort:
        return "the body cut short";
    case Fault::Late:
        return "a late reply";
    case Fault::Never:
        return "no reply";
    case Fault::ServerError:
        return "status 500";
    }
    return "?";
}

Hostility Hostility::Once(std::uint64_t seed, int answer)
{
    // The chance is not consulted while onlyAnswer_ is zero or more; Draw compares answer numbers
    // instead.
    Hostility hostility(seed, 1);
    hostility.onlyAnswer_ = answer;
    return hostility;
}

Fault Hostility::Draw()
{
    // Counted for untouched answers too, so that onlyAnswer_ refers to a position among all
    // answers drawn for.
    const int answer = answers_++;
    if (onlyAnswer_ >= 0 ? answer != onlyAnswer_
                         : std::uniform_real_distribution<double>(0, 1)(random_) >= chance_) {
        return Fault::None;
    }
    return kFaults[static_cast<std::size_t>(Pick(0, kFaults.size()))];
}

// The limit itself is excluded: Pick(0, 8) gives 0 to 7. An empty range gives min, since the
// distribution requires its lower bound not to exceed its upper one.
int Hostility::Pick(int min, int limit)
{
    return limit <= min ? min : std::uniform_int_distribution<int>(min, limit - 1)(random_);
}

Seconds Hostility::Delay()
{
    return Seconds(std::uniform_real_distribution<double>(0.5, 20)(random_));
}

// Returns false, with body and where untouched, if the body is not JSON or has no place for the
// fault. CutShort needs neither and always succeeds.
bool Hostility::SpoilBody(Fault fault, std::string& body, std::string& where)
{
    if (fault == Fault::CutShort) {
        // A body of 10 bytes keeps 0 to 9 of them, so at least one is lost unless it was empty
        // already.
        body.resize(static_cast<std::size_t>(Pick(0, static_cast<int>(body.size()))));
        where = std::to_string(body.size()) + " bytes kept";
        return true;
    }
    // With exceptions turned off, a body that fails to parse comes back as a discarded value.
    Json tree = Json::parse(body, nullptr, false);
    if (tree.is_discarded()) {
        return false;
    }
    std::vector<Place> places;
    Collect(tree, nullptr, "", "", places);
    std::erase_if(places, [&](const Place& place) { return !Fits(fault, place); });
    if (places.empty()) {
        return false;
    }
    // Each depth is as likely as any other, so that the few values near the top, whose loss
    // matters most, are not drowned by the many leaves.
    const auto depthOf = [](const Place& place) { return std::ranges::count(place.path, '/'); };
    std::vector<std::ptrdiff_t> depths;
    for (const Place& place : places) {
        if (std::ranges::find(depths, depthOf(place)) == depths.end()) {
            depths.push_back(depthOf(place));
        }
    }
    // With one place at depth 1 and nine at depth 3, the single one is picked half the time and
    // each of the nine once in eighteen.
    const auto depth = depths[static_cast<std::size_t>(Pick(0, std::ssize(depths)))];
    std::erase_if(places, [&](const Place& place) { return depthOf(place) != depth; });
    const Place& place = places[static_cast<std::size_t>(Pick(0, std::ssize(places)))];
    Json& value = *place.value;
    where = place.path.empty() ? "/" : place.path;
    switch (fault) {
    case Fault::DroppedKey:
        // The reference value must not be used after this, as its member is gone.
        place.parent->erase(place.key);
        break;
    case Fault::ChangedType:
        value = OtherThan(value, Pick(0, 8));
        break;
    case Fault::HugeNumber: {
        const std::array<Json, 4> huge{Json(kOverflow), Json(9'223'372'036'854'775'807LL),
                                       Json(2'147'483'648LL), Json(1e300)};
        const Json& chosen = huge[static_cast<std::size_t>(Pick(0, huge.size()))];
        // Text stays text: "12" may become "2147483648", still in quotes. The overflow marker goes
        // in as it is and ends up as a bare number either way.
        value = value.is_string() && !chosen.is_string() ? Json(chosen.dump()) : chosen;
        break;
    }
    case Fault::NegativeNumber: {
        const std::array<Json, 3> negative{Json(-1), Json(-2'147'483'648LL), Json(-1e300)};
        const Json& chosen = negative[static_cast<std::size_t>(Pick(0, negative.size()))];
        value = value.is_string() ? Json(chosen.dump()) : chosen;
        break;
    }
    case Fault::EmptiedList:
        value = value.is_array() ? Json::array() : Json::object();
        break;
    case Fault::DoubledList: {
        // The loops read from a copy because they add to value, which would upset iteration over
        // value itself.
        const Json items = value;
        if (value.is_array()) {
            for (const Json& item : items) {
                value.push_back(item);
            }
        } else {
            // A table keyed by ids gets a second entry for each, under another key: "12" gives
            // "120", as the server's ids go.
            for (const auto& [key, item] : items.items()) {
                value[key + (std::ranges::all_of(key, IsDigitCharacter) ? "0" : "_2")] = item;
            }
        }
        break;
    }
    default:
        return false;
    }
    body = tree.dump();
    for (std::size_t at;
         (at = body.find(std::string("\"") + kOverflow + "\"")) != std::string::npos;) {
        // The two extra characters are the quotes around the marker; without them the result is a
        // number, not a string.
        body.replace(at, std::string(kOverflow).size() + 2, kOverflowText);
    }
    return true;
}

// Gives one line for each spoilt answer, such as "/login: a key dropped at /user/id".
std::string Hostility::Story() const
{
    std::string story;
    for (const Spoilt& spoilt : spoilt_) {
        story += spoilt.path + ": " + NameOf(spoilt.fault) +
                 (spoilt.where.empty() ? "" : " at " + spoilt.where) + "\n";
    }
    return story;
}

namespace {

/// One answer that may come late, never, or spoilt.
class HostileExchange final : public HttpExchange {
public:
    // The hostility and the taken list are held by reference and must outlive the exchange.
    HostileExchange(std::unique_ptr<HttpExchange> inner, Hostility& hostility, std::string path,
                    std::string url, std::vector<std::string>& taken)
        : inner_(std::move(inner)),
          hostility_(hostility),
          path_(std::move(path)),
          url_(std::move(url)),
          taken_(taken)
    {
    }

    float Progress() const override { return inner_->Progress(); }
    void Cancel() override { inner_->Cancel(); }

    std::optional<HttpResponse> TakeResponse() override
    {
        // Spoil runs once per answer, however often the caller polls, so each answer counts once
        // in Draw.
        if (!isTaken_) {
            std::optional<HttpResponse> response = inner_->TakeResponse();
            if (!response) {
                return std::nullopt;
            }
            isTaken_ = true;
            held_ = Spoil(std::move(*response));
        }
        if (fault_ == Fault::Never || Time::RealNow() < due_ || !held_) {
            return std::nullopt;
        }
        // Noted only on handing over, so an answer that never comes is not listed.
        taken_.push_back(url_);
        // The exchange leaves held_ empty, so later calls return nothing.
        return std::exchange(held_, std::nullopt);
    }

private:
    HttpResponse Spoil(HttpResponse response)
    {
        fault_ = hostility_.Draw();
        std::string where;
        if (fault_ == Fault::None) {
            return response;
        }
        // Late, ServerError and Never are sorted out before SpoilBody is tried: it would return
        // false for them, and they would turn into CutShort.
        if (fault_ == Fault::Late) {
            due_ = Time::RealNow() + hostility_.Delay();
            where = std::to_string(ToInt64((due_ - Time::RealNow()) / 1s)) + " s";
        } else if (fault_ == Fault::ServerError) {
            response.error = "500 Internal Server Error";
            response.headers["STATUS"] = "HTTP/1.1 500 Internal Server Error";
        } else if (fault_ != Fault::Never && !hostility_.SpoilBody(fault_, response.body, where)) {
            // Nothing of that kind in this body; spoil what is there instead.
            fault_ = Fault::CutShort;
            // The result can be ignored, as CutShort cannot fail.
            hostility_.SpoilBody(fault_, response.body, where);
        }
        // Comes after the fallback, so that the story names the fault really applied.
        hostility_.Note({path_, fault_, where});
        return response;
    }

    std::unique_ptr<HttpExchange> inner_;
    Hostility& hostility_;
    std::string path_;
    std::string url_;
    std::vector<std::string>& taken_;
    bool isTaken_ = false;
    Fault fault_ = Fault::None;
    Seconds due_{};
    std::optional<HttpResponse> held_;
};

} // namespace

std::unique_ptr<HttpExchange> HostileHttp::Send(const HttpRequest& request)
{
    // Drops the query and the scheme; the host goes below, leaving a path such as "/a/b" for the
    // story. The taken list gets the full URL.
    const std::string address = SplitOnce(SplitOnce(request.url, "?").first, "://").second;
    if (isTracing_) {
        std::cout << "  http " << request.url << (request.body ? " <- " + *request.body : "")
                  << "\n";
    }
    return std::make_unique<HostileExchange>(inner_.Send(request), hostility_,
                                             "/" + SplitOnce(address, "/").second, request.url,
                                             taken_);
}
