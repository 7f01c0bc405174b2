/*
 * Registers four actions, takes one back by hand and loses another with its owner, then raises a
 * warning and compares the order in which the rest ran.
 */
#include "foundation/platform/MemoryWarningObserver.h"

#include "support/WorldTest.h"

namespace Lumbra {
namespace {

using MemoryWarningObserverTest = WorldTest;

TEST_F(MemoryWarningObserverTest, RunsTheRemainingActionsNewestFirst)
{
    MemoryWarningObserver& observer = MemoryWarningObserver::Instance();
    std::string ran;
    const auto add = [&](Owner owner, char name) {
        return observer.AddAction_OnReceivedMemoryWarning(owner, [&ran, name] { ran += name; });
    };
    Object& shortLived = Instantiate("ShortLived");
    add(observer, 'a');
    // add returns what removal needs, so 'b' goes here and 'c' goes with its owner; 'a' and 'd'
    // then run in reverse as "da".
    observer.RemoveAction_OnReceivedMemoryWarning(add(observer, 'b'));
    add(shortLived, 'c');
    add(observer, 'd');
    shortLived.DestroyNow();

    SendNamedMessage("MemoryWarningObserver", "InvokeMemoryWarning", "");
    Step();
    EXPECT_EQ(ran, "da");
}

} // namespace
} // namespace Lumbra
