/*
 * Checks the life of objects and components: their hooks, searches, order in the tree, copies,
 * poses and scenes. Recorder writes its hooks into a trace that the tests compare word for word,
 * so a change in the order of hooks shows up at once. Destroy and Scenes::Load take effect during
 * a step, whereas DestroyNow and changes of activity act immediately, and many expectations rest
 * on that difference. Link serves the copy test with handles and an event, and Marker, Flag and
 * Banner serve the searches by class.
 */
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Writes down each hook as "object hook".
class Recorder : public Component {
public:
    explicit Recorder(Trace& trace) : trace_(trace) {}

    // Runs after the hook is written down, so the trace has the hook even if the action throws or
    // destroys the object.
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

private:
    void Note(const std::string& hook) { trace_.push_back(GetObject().Name() + ' ' + hook); }
    void Note(const std::string& hook, const std::function<void()>& action)
    {
        Note(hook);
        if (action) {
            action();
        }
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update", onUpdate); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy", onDestroy); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void OnQuit() override { Note("quit"); }
    // Name and text are joined, so "Hello" with "!" is noted as "Hello!".
    void OnMessage(const std::string& name, const std::string& text) override { Note(name + text); }

    Trace& trace_;
};

// Has what a copy must redirect: a handle into the copied tree, a handle out of it, and an event
// with listeners.
struct Link : Component {
    // A copy needs this consent from each component; Recorder does not give it, and copying it
    // throws.
    static constexpr bool kCopyable = true;

    void Count() { ++count; }

    Ref<Object> inside;
    Ref<Object> outside;
    Event<> poked;
    int count = 0;
};

class ObjectTest : public WorldTest {
protected:
    // Returns what was noted so far and leaves the trace empty, so that the next check sees new
    // hooks only.
    Trace TakeTrace() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(ObjectTest, HooksWaitForTheWholeTreeAndForTheFirstShowing)
{
    // The function builds the tree before any hook runs, so a hook can rely on finding the whole
    // tree.
    Object& root = Instantiate("a", [&](Object& a) {
        a.Add<Recorder>(trace);
        Object& hidden = a.AddChild("hidden");
        hidden.SetActive(false);
        hidden.Add<Recorder>(trace);
        a.AddChild("b").Add<Recorder>(trace);
        EXPECT_THAT(trace, ElementsAre());
    });
    // Every shown component is created before the first is enabled. The hidden one gets neither
    // hook until it is shown.
    EXPECT_THAT(TakeTrace(), ElementsAre("a create", "b create", "a enable", "b enable"));
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a start", "b start", "a update", "b update"));

    root.FindChild("hidden")->SetActive(true);
    root.Get<Recorder>()->SetEnabled(false);
    Step();
    // Create and enable come with the showing, start with the next frame. The update of "hidden"
    // comes before that of b because it stands earlier in the tree.
    EXPECT_THAT(TakeTrace(), ElementsAre("hidden create", "hidden enable", "a disable",
                                         "hidden start", "hidden update", "b update"));
}

TEST_F(ObjectTest, PausesReachShownObjectsOnceAndTheEndOfALaunchQuitsFirst)
{
    Instantiate("a").Add<Recorder>(trace);
    Instantiate("b").Add<Recorder>(trace).SetActive(false);
    Step();
    TakeTrace();
    // The second Pause and the second Resume change nothing, so one hook of each is noted.
    for (int twice = 0; twice < 2; ++twice) {
        world->Pause();
    }
    for (int twice = 0; twice < 2; ++twice) {
        world->Resume();
    }
    EXPECT_THAT(TakeTrace(), ElementsAre("a pause", "a resume"));
    world.reset();
    // The disabled component was created, so it gets its destroy hook, but neither quit nor
    // disable.
    EXPECT_THAT(trace, ElementsAre("a quit", "a disable", "a destroy", "b destroy"));
}

TEST_F(ObjectTest, AFailingHookIsLoggedAndTheFrameGoesOn)
{
    const Ref<Object> gone = Instantiate("gone");
    // The handle is empty once the object is destroyed, and using it then throws inside the hook.
    Instantiate("a").Add<Recorder>(trace).onUpdate = [&] { gone->SetActive(true); };
    Instantiate("b").Add<Recorder>(trace);
    gone->Destroy();
    // Destroy only marks the object; it stays findable until a step carries that out.
    EXPECT_EQ(Find("gone"), gone);
    Step(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(trace.back(), "b update");
    EXPECT_TRUE(TakeError("Recorder on a: used a destroyed Object"));
}

TEST_F(ObjectTest, ADestroyHookMayDestroyWhatIsAboveIt)
{
    const Ref<Object> parent = Instantiate("parent");
    const Ref<Object> child = parent->AddChild("child");
    Recorder& recorder = child->Add<Recorder>(trace);
    recorder.onUpdate = [&] { child->DestroyNow(); };
    // The parent takes its children along, including the child that is in the middle of its own
    // destruction; its hook must still run only once.
    recorder.onDestroy = [&] { parent->DestroyNow(); };
    Step(2);
    EXPECT_FALSE(parent || child);
    EXPECT_EQ(std::ranges::count(trace, "child destroy"), 1);
}

TEST_F(ObjectTest, FindSeesShownObjectsOnlyAndPrefersTheOldest)
{
    Object& hud = Instantiate("Hud");
    Object& first = hud.AddChild("Gauge");
    Object& second = Instantiate("Popup").AddChild("Box").AddChild("Gauge");
    // Two shown objects bear this name, and the older one is found.
    EXPECT_EQ(Find("Gauge"), Ref(first));
    // A path may begin anywhere in the tree; a leading slash ties its first part to an object
    // without a parent, which Box is not.
    EXPECT_EQ(Find("Box/Gauge"), Ref(second));
    EXPECT_EQ(Find("/Popup/Box/Gauge"), Ref(second));
    EXPECT_FALSE(Find("/Box/Gauge"));

    hud.SetActive(false);
    EXPECT_EQ(Find("Gauge"), Ref(second));
    // FindChild also sees hidden children, unlike Find.
    EXPECT_EQ(hud.FindChild("Gauge"), Ref(first));
    second.SetName("Bar");
    EXPECT_FALSE(Find("Gauge"));
    EXPECT_EQ(Find("Bar"), Ref(second));
}

/// Marks objects for the searches by class: an interface, and two classes that have it.
struct Marker {
    // The virtual destructor makes the interface polymorphic, which the dynamic_cast in NamesOf
    // needs.
    virtual ~Marker() = default;
};
struct Flag : Component, Marker {
    static constexpr bool kCopyable = true;
};
// As a Flag by inheritance, it is found by searches for Flag and for Marker as well.
struct Banner : Flag {};

/// The names of the objects of what a search found.
template <class Found>
std::vector<std::string> NamesOf(const std::vector<Found>& found)
{
    std::vector<std::string> names;
    for (const auto& each : found) {
        if constexpr (std::is_same_v<Found, Ref<Object>>) {
            names.push_back(each->Name());
        } else {
            // A Marker is not itself a Component, so the way to the object leads through a cast
            // across the class.
            names.push_back(dynamic_cast<const Component&>(*each).GetObject().Name());
        }
    }
    return names;
}

TEST_F(ObjectTest, FindByTagAndClassSeesShownObjectsInTreeOrder)
{
    Object& late = Instantiate("late");
    Object& early = Instantiate("early");
    // The back is the first place among siblings, so "early" now precedes "late" although it is
    // younger.
    early.MoveToBack();
    Object& kept = Instantiate("kept");
    kept.KeepAcrossScenes();
    Object& child = early.AddChild("child");
    for (Object* object : {&late, &early, &kept, &child}) {
        object->SetTag("Enemy");
    }
    late.Add<Banner>();
    child.Add<Flag>();
    child.Add<Banner>();
    kept.Add<Flag>();

    EXPECT_THAT(NamesOf(FindAllTagged("Enemy")), ElementsAre("kept", "early", "child", "late"));
    // Kept objects come before those of the scene. The child has two components that fit but is
    // listed once.
    EXPECT_THAT(NamesOf(FindAllOfType<Marker>()), ElementsAre("kept", "child", "late"));
    EXPECT_EQ(FindAllOfType<Banner>().at(0)->GetObject().Name(), "child");

    early.SetActive(false);
    late.SetTag("Ally");
    kept.Get<Flag>()->Remove();
    // The child is still tagged, but hidden along with its parent.
    EXPECT_THAT(NamesOf(FindAllTagged("Enemy")), ElementsAre("kept"));
    EXPECT_THAT(NamesOf(FindAllTagged("Ally")), ElementsAre("late"));
    EXPECT_THAT(NamesOf(FindAllOfType<Flag>()), ElementsAre("late"));

    early.SetActive(true);
    late.Destroy();
    EXPECT_EQ(FindOfType<Banner>(), child.Get<Banner>());
    early.Copy({});
    // The child's flag, the copied child's and that of "late", which is marked for destruction but
    // not gone before the next step.
    EXPECT_EQ(FindAllOfType<Flag>().size(), 3U);
    Step();
    EXPECT_THAT(NamesOf(FindAllOfType<Banner>()), ElementsAre("child", "child"));
}

TEST_F(ObjectTest, FewOrManyFoundComeInTreeOrder)
{
    // Among few others or many: what is found is sorted or walked to.
    const std::pair<int, int> cases[] = {{3, 0}, {3, 40}, {40, 0}, {40, 400}};
    // A case with count 3 and 40 others makes a list of 43 children, of which 3 are to be found.
    for (const auto& [count, others] : cases) {
        Object& list = Instantiate("List");
        for (int i = 0; i < others; ++i) {
            list.AddChild("Other").Add<Recorder>(trace);
        }
        std::vector<std::string> rows;
        for (int i = 0; i < count; ++i) {
            Object& row = list.AddChild(std::to_string(i));
            row.SetTag("Row");
            row.Add<Flag>();
            // Each row goes in front of the earlier ones, so three rows stand as 2, 1, 0, and the
            // expected names are filled from the front in the same way.
            row.MoveToBack();
            rows.insert(rows.begin(), row.Name());
        }
        EXPECT_EQ(NamesOf(FindAllTagged("Row")), rows);
        EXPECT_EQ(NamesOf(FindAllOfType<Flag>()), rows);
        // The searches cover the whole world, so these rows must be gone before the next case.
        list.DestroyNow();
    }
}

TEST_F(ObjectTest, SiblingOrderAndTimedDestruction)
{
    Object& parent = Instantiate("parent");
    for (const char* name : {"a", "b", "c"}) {
        parent.AddChild(name);
    }
    parent.FindChild("c")->MoveToBack();
    // An index beyond the end means the last place. With c moved to the front, the order is c, a,
    // b.
    parent.FindChild("b")->SetSiblingIndex(99);
    EXPECT_EQ(parent.ChildAt(0)->Name() + parent.ChildAt(1)->Name() + parent.ChildAt(2)->Name(),
              "cab");
    EXPECT_EQ(parent.FindChild("a")->SiblingIndex(), 1);
    // Ids grow with age, so a younger object has the larger one.
    EXPECT_LT(parent.ChildAt(0)->InstanceId(), Instantiate("newer").InstanceId());

    Time::SetTargetFrameRate(10);
    const Ref<Object> doomed = parent.FindChild("a");
    doomed->DestroyAfter(0.5s);
    doomed->SetActive(false);
    // At 10 frames a second, 0.5 s is five frames: the object survives four and goes in the fifth.
    // Being hidden does not stop its clock.
    Step(4);
    EXPECT_TRUE(doomed);
    Step();
    EXPECT_FALSE(doomed);
    EXPECT_EQ(parent.ChildCount(), 2);
}

TEST_F(ObjectTest, ACopyLeadsItsHandlesAndWiredListenersIntoItself)
{
    Object& outside = Instantiate("outside");
    Object& original = Instantiate("original");
    Link& link = original.Add<Link>();
    link.outside = outside;
    link.inside = original.AddChild("inside");
    // Wired listeners belong to what is copied; one joined by Add does not pass to the copy.
    link.poked.Wire(link.inside->Add<Link>(), &Link::Count);
    link.poked.Add(link, &Link::Count);

    const Ref<Link> copy = original.Copy({}).Get<Link>();
    EXPECT_EQ(copy->outside, Ref(outside));
    // The handle that pointed into the original now points to the copy's own child, while the one
    // to "outside" stays as it was.
    EXPECT_EQ(copy->inside->Parent(), Ref(copy->GetObject()));
    copy->poked.Raise();
    EXPECT_EQ(copy->inside->Get<Link>()->count, 1);
    // Nothing reached the original's child, and the listener joined by Add was not called on
    // either side.
    EXPECT_EQ(copy->count + link.count + link.inside->Get<Link>()->count, 0);

    link.inside->Add<Recorder>(trace);
    EXPECT_THROW(original.Copy({}), std::logic_error);
}

TEST_F(ObjectTest, AnchorsFollowTheParentAndReparentingCanKeepTheWorldPose)
{
    Object& panel = Instantiate("panel");
    panel.SetSize({200, 100});
    Object& bar = panel.AddChild("bar");
    bar.SetAnchoring(
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5, 1}, .size = {-20, 10}});
    panel.SetSize({400, 300});
    // The panel spans -200 to 200 and -150 to 150. The bar stretches over its width less 20, so
    // 380, and hangs from the top edge with height 10, from 140 to 150.
    EXPECT_EQ(bar.LocalToWorld().Bounds(bar.LocalRect()), Rect(-190, 140, 380, 10));

    Object& mirror = Instantiate("mirror");
    mirror.SetPosition({10, 50});
    mirror.SetScale({-2, 2});
    // The new parent is moved, mirrored and scaled, so the local pose must change for the bounds
    // to stay the same.
    bar.SetParent(mirror, Object::Pose::KeepWorld);
    EXPECT_EQ(bar.LocalToWorld().Bounds(bar.LocalRect()), Rect(-190, 140, 380, 10));
    // The bar is now a child of the mirror, and the reverse would close a circle.
    EXPECT_THROW(mirror.SetParent(bar), std::logic_error);
}

TEST_F(ObjectTest, ReparentingKeepsTheLocalPoseByDefault)
{
    Object& turned = Instantiate("turned");
    turned.SetPosition({100, 0});
    turned.SetRotation(90);
    turned.SetSize({400, 300});
    Object& item = turned.AddChild("item");
    item.SetPosition({10, 5});
    item.SetRotation(30);
    item.SetScale({-1, 3});
    const Anchoring edge{
        .anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5, 1}, .size = {-20, 10}};
    Object& bar = turned.AddChild("bar");
    bar.SetAnchoring(edge);

    Object& narrow = Instantiate("narrow");
    narrow.SetPosition({-50, 20});
    narrow.SetScale(2);
    narrow.SetSize({100, 50});
    // With a child already there, the item has to come in second place, at index 1.
    narrow.AddChild("first");
    item.SetParent(narrow);
    bar.SetParent(narrow);
    EXPECT_EQ(item.Parent(), Ref(narrow));
    EXPECT_EQ(item.SiblingIndex(), 1);
    EXPECT_EQ(item.Position(), Vec2(10, 5));
    EXPECT_EQ(item.Rotation(), 30);
    EXPECT_EQ(item.Scale(), Vec2(-1, 3));
    // The kept local position passes through the new parent: 10 * 2 - 50 = -30 and 5 * 2 + 20 =
    // 30.
    EXPECT_EQ(item.WorldPosition(), Vec2(-30, 30));
    EXPECT_EQ(item.WorldScale(), Vec2(-2, 6));
    // The anchors stay and stretch over the new parent.
    EXPECT_EQ(bar.GetAnchoring(), edge);
    // The bar is 100 - 20 = 80 wide and spans 15 to 25 in height; scaled by 2 and moved by (-50,
    // 20), that is x from -130 to 30 and y from 50 to 70.
    EXPECT_EQ(bar.LocalToWorld().Bounds(bar.LocalRect()), Rect(-130, 50, 160, 20));

    narrow.SetActive(false);
    item.SetParent({});
    bar.SetParent(narrow);
    EXPECT_FALSE(item.Parent());
    // Without a parent the local position is the world position. The item is shown again because
    // only its parent was hidden.
    EXPECT_EQ(item.WorldPosition(), Vec2(10, 5));
    EXPECT_TRUE(item.IsShown());
    EXPECT_FALSE(bar.IsShown());
}

TEST_F(ObjectTest, TheOldSceneEndsBeforeTheNewOneBeginsAndKeptObjectsStay)
{
    for (const char* name : {"One", "Two"}) {
        // The function outlives this turn of the loop, so it takes the name by value.
        Scenes::Register(name,
                         [=, this](Object& root) { root.AddChild(name).Add<Recorder>(trace); });
    }
    Instantiate("Kept").KeepAcrossScenes();
    Scenes::Load("One");
    Step();
    trace.clear();
    // The message waits for the next step, where it arrives after the start hook and before the
    // update.
    SendNamedMessage("One", "Hello", "!");
    Scenes::Load("Two");
    Step();
    // The old scene still gets its whole frame. The new one is created and enabled at its end, and
    // would start in the frame after.
    EXPECT_THAT(trace, ElementsAre("One start", "One Hello!", "One update", "One disable",
                                   "One destroy", "Two create", "Two enable"));
    EXPECT_EQ(Scenes::Current(), "Two");
    EXPECT_TRUE(Find("Kept"));
}

TEST_F(ObjectTest, ABundledSceneLoadsOnlyWhileItIsUnlocked)
{
    Scenes::RegisterBundled("Battle", [](Object&) {});
    // The scene can be loaded for as long as this key is held, but does not count as built in.
    auto key = Scenes::Unlock("Battle");
    EXPECT_TRUE(Scenes::CanLoad("Battle"));
    EXPECT_FALSE(Scenes::IsBuiltIn("Battle"));
    key.reset();
    // A locked scene is refused with false and an error that names it.
    EXPECT_FALSE(Scenes::Load("Battle"));
    EXPECT_TRUE(TakeError("Battle"));
}

} // namespace
