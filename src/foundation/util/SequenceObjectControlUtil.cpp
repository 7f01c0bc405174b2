/*
 * Both public calls start the same routine, which waits for the length of the animator's state and
 * then hands the component's object to the action.
 */
#include "foundation/util/SequenceObjectControlUtil.h"

#include "engine/animation/Animator.h"

namespace Lumbra {

void SequenceObjectControlUtil::ActionWhenAnimationEnd(std::function<void(Object&)> action)
{
    Start(ActAfterAnimation(std::move(action)));
}

void SequenceObjectControlUtil::DestoryWhenAnimationEnd()
{
    ActionWhenAnimationEnd([](Object& object) {
        object.SetActive(false);
        object.Destroy();
    });
}

Routine SequenceObjectControlUtil::ActAfterAnimation(std::function<void(Object&)> action)
{
    // The state is read after this wait, so a state change made during the frame can count.
    co_await EndOfFrame();
    co_await Wait(GetObject().Get<Animator>()->StateLength());
    action(GetObject());
}

} // namespace Lumbra
