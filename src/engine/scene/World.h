#pragma once

#include "engine/core/Seconds.h"
#include "engine/core/Services.h"

#include <array>
#include <functional>
#include <list>
#include <type_traits>
#include <vector>

inline namespace Engine {

/// The parts of a frame, in order.
enum class Phase {
    Start,    ///< pending start hooks
    Arrivals, ///< what was posted: answers, socket events, page messages, named messages
    Input,
    Physics,  ///< once for each Time::kFixedStep that has passed, after the fixed-update hooks
    Update,   ///< update hooks
    Routines, ///< routines, then timers
    Tweens,
    Graphs,
    Animators,
    LateUpdate, ///< late-update hooks; particles and sound move on here
    FrameEnd,   ///< end-of-frame waits
    Cleanup,    ///< pending destroys, then a pending scene load
    Layout,
    Draw,
};

/// One launch of the game: its objects, its services and its frame. It needs no window; the host,
/// or a test, gives it ports and steps it. Only one exists at a time.
class World {
public:
    World();
    /// Runs the quit hooks, then destroys every object, then the services.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return Port<World>(); }

    /// Gives the implementation behind `Port<T>()`. It must outlive the World.
    template <class T>
    void Provide(std::type_identity_t<T>& port)
    {
        services_.Lend<T>(port);
    }

    /// Runs one frame, `elapsed` of real time after the previous one.
    void Step(Seconds elapsed);

    /// Runs `work` in that phase of every frame from now on. For the constructor of a service.
    void OnPhase(Phase phase, std::function<void()> work);
    /// Runs `arrival` early in the next frame. This is how the outside reaches game code.
    void Post(std::function<void()> arrival);

    /// The app went to the background, or came back. Losing the focus is neither.
    void Pause();
    void Resume();

    /// Asks the host to end the app after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

private:
    void Run(Phase phase);
    void RunArrivals();

    std::array<std::list<std::function<void()>>, static_cast<int>(Phase::Draw) + 1> work_;
    std::vector<std::function<void()>> arrivals_;
    Seconds unsimulated_{};
    bool paused_ = false;
    bool quitRequested_ = false;
    // Last, so that a service can still post while it is being destroyed.
    Services services_;
};

} // namespace Engine
