/*
 * Flies the ball straight to its icon's place at constant speed while a sideways force bends the
 * path, then shows the icon and has the run update its count.
 */
#include "fortune/run/OmikujiGetBall.h"

#include "engine/physics/Body.h"
#include "fortune/run/OmikujiCollect.h"

namespace {

constexpr Seconds kHover = 0.5s;
constexpr Seconds kSparkleTime = 1s;
constexpr double kSpeed = 1.5;

} // namespace

Routine OmikujiGetBall::Fly(Ref<Object> icon, Ref<OmikujiCollect> run)
{
    Object& ball = GetObject();
    const Vec2 destination = icon->WorldPosition();
    co_await Wait(kHover);

    // A sideways kick, and a force against it that brings the ball back to its line as it arrives.
    const Vec2 way = destination - ball.WorldPosition();
    const Vec2 heading = way * Ratio(1, way.Length());
    const Vec2 kick{heading.y, -heading.x};
    const double flightTime = way.Length() / kSpeed;
    Body& body = ball.Add<Body>();
    body.velocity = heading * kSpeed + kick;
    // With unit mass and 3 units to go, the flight takes 2 s under a force of 1, so the ball
    // strays 0.5 sideways halfway and is back at 0 on arrival.
    body.force = -kick * Ratio(2, flightTime);
    co_await Wait(Seconds(flightTime));

    // The sparkle hangs on the ball's parent, so it outlives the ball.
    Object& sparkle = Instantiate("GetEffect", GetEffectPref, ball.Parent());
    sparkle.SetWorldPosition(destination);
    sparkle.DestroyAfter(kSparkleTime);
    icon->SetActive(true);
    run->takeOmikujiNumDisp(true);
    ball.Destroy();
}
