#pragma once

#include "engine/core/Seconds.h"
#include "engine/ports/HttpPort.h"

#include <random>
#include <string>
#include <vector>

/// What can go wrong with one answer.
enum class Fault {
    None,
    DroppedKey,
    ChangedType,
    HugeNumber,
    NegativeNumber,
    EmptiedList,
    DoubledList,
    CutShort,
    Late,
    Never,
    ServerError,
};

const char* NameOf(Fault fault);

/// Spoils answers on purpose, the same way for the same seed: each answer with the given chance,
/// or only the one answer of a given number, by one fault drawn at random.
class Hostility {
public:
    /// What happened to one answer.
    struct Spoilt {
        std::string path;
        Fault fault = Fault::None;
        /// Where in the answer, for the faults that change one value.
        std::string where;
    };

    Hostility(std::uint64_t seed, double chance) : random_(seed), chance_(chance) {}
    /// Spoils the answer of that number, counting from 0, and no other.
    static Hostility Once(std::uint64_t seed, int answer);

    /// Draws the fault for the next answer.
    Fault Draw();
    /// Applies a fault that changes the body; false when the body has nothing it fits.
    bool SpoilBody(Fault fault, std::string& body, std::string& where);
    /// A delay for a late answer.
    Seconds Delay();
    /// A whole number from `min` up to but not including `limit`.
    int Pick(int min, int limit);

    void Note(Spoilt spoilt) { spoilt_.push_back(std::move(spoilt)); }
    const std::vector<Spoilt>& Record() const { return spoilt_; }
    /// One line for each spoilt answer, to tell what a failing run did.
    std::string Story() const;

private:
    std::mt19937_64 random_;
    double chance_;
    int onlyAnswer_ = -1;
    int answers_ = 0;
    std::vector<Spoilt> spoilt_;
};

/// A web server between the game and the scripted one, which spoils the answers.
class HostileHttp final : public HttpPort {
public:
    /// Tracing prints each request.
    HostileHttp(HttpPort& inner, Hostility& hostility, bool isTracing)
        : inner_(inner), hostility_(hostility), isTracing_(isTracing)
    {
    }

    std::unique_ptr<HttpExchange> Send(const HttpRequest& request) override;

    /// The addresses of the answers that the game has taken, in the order in which it took them.
    /// An answer that is kept back, or that the game gave up on, is not among them.
    const std::vector<std::string>& Taken() const { return taken_; }

private:
    HttpPort& inner_;
    Hostility& hostility_;
    bool isTracing_;
    std::vector<std::string> taken_;
};
