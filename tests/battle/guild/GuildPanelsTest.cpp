/*
 * Drives the guild battle's member list, seal and effect boxes, effect slider and win-condition
 * board with a fake link and canned server answers. The fixture puts the link, the seal store and
 * the effect store on the canvas; a test fills a store or an answer, builds a panel over them,
 * lets time run and reads the widgets back. The link notes a sprite's path when it is asked for
 * and delivers the sprite a delay later, so a test can tell a shared download from a repeated one
 * and see what shows in between. Many time spans are chosen around that delay and the effect
 * boxes' ten seconds of patience.
 */
#include "battle/common/PanelTest.h"
#include "battle/guild/panels/GVGSealStatusController.h"
#include "battle/guild/panels/GuildMemberIconBridge.h"
#include "battle/guild/panels/PVN_WinConditionBoard.h"
#include "battle/guild/panels/ShowGuildMembers.h"
#include "battle/guild/scene/PanelBuilders.h"
#include "battle/guild/status/AbnormalSliderManager.h"
#include "battle/guild/status/AbnormalStatusViewTapController.h"
#include "battle/guild/status/GVGSealViewController.h"
#include "battle/guild/status/SealCntxController.h"
#include "foundation/net/RequestContainer.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

/// Its sprites take a while to come, and are named after their paths.
class FakeGuildLink : public FakePanelLink<IGuildPanelLink> {
public:
    // The path is noted at the request, not at the delivery, so the list keeps the order of asking
    // and shows repeats. The delay is handed over by value: changing it later affects new requests
    // and leaves those on their way alone.
    RoutineHandle loadSpriteRoutine(const std::string& path,
                                    std::function<void(SpritePtr)> loaded) override
    {
        sprites.push_back(path);
        return Start(Deliver(path, std::move(loaded), delay));
    }
    void ForceResult(bool isWin) override { Ask(isWin ? "win" : "lose"); }

    Texts sprites;
    Seconds delay = 1s;
    /// The paths whose download brings no picture.
    Texts refused;

private:
    // The parameters are taken by value because the routine goes on after the call that started it
    // has returned; a reference to the caller's path could dangle by then. The refused list, in
    // contrast, is looked up after the wait, so a test can change the outcome of a request already
    // on its way.
    Routine Deliver(std::string path, std::function<void(SpritePtr)> loaded, Seconds after)
    {
        co_await Wait(after);
        const bool isRefused = std::ranges::count(refused, path) > 0;
        loaded(isRefused
                   ? nullptr
                   : std::make_shared<Sprite>(Sprite{.texture = Texture::White(), .name = path}));
    }
};

// Gives the path a box asks for and also the name of the sprite that comes back, so it serves to
// check both requests and shown pictures: Icon(9) ends in abnormal_img_9.jpg.
std::string Icon(int id)
{
    return fmt::format("img/gvg/abnormal_state/s/abnormal_img_{}.jpg", id);
}

class GuildPanels : public PanelTest {
protected:
    Builder Box()
    {
        const Builder box = canvas.Child("Box", Centered(190, 72));
        box.Label("PName", Top(26));
        return box;
    }
    // The answer is registered before the panel is built, so the first request for the list
    // already finds it. The close callback deactivates the panel, which is how tests see that it
    // closed, and the five steps give the answer time to be drawn.
    ShowGuildMembers& OpenMembers(const char* list)
    {
        http.On("gvg/change_party_list_fact_v2").Reply(list);
        ShowGuildMembers& panel = BuildMemberPanel(canvas, link, Player());
        panel.SetActive(true);
        panel.Initialize(link, [&panel] { panel.SetActive(false); }, seals);
        Step(5);
        return panel;
    }
    AbnormalStatusViewTapController& EffectBox()
    {
        const Builder box = Box();
        BuildAbnormalBox(box);
        return box.Get<AbnormalStatusViewTapController>();
    }
    /// Gives each member, by uid, its effects on the left.
    void ShowMemberEffects(std::initializer_list<std::pair<int, const char*>> members)
    {
        JsonObject list;
        for (const auto& [uid, left] : members) {
            list.Set(std::to_string(uid),
                     JsonObject{{"uid", uid}, {"LEFT", JsonArray::Parse(left)}});
        }
        effects.Parse({{"abnormal_status_player_view_info", list}});
    }
    // Repeats one and the same effect, since the slider test cares about the number of effects and
    // not about which they are.
    void ShowTeamEffects(int count)
    {
        const std::vector<JsonValue> team(static_cast<std::size_t>(count), JsonObject{{"id", "1"}});
        effects.Parse({{"abnormal_status_team_view_info", JsonArray(team)}});
    }

    FakeGuildLink& link = canvas.Add<FakeGuildLink>();
    SealCntxController& seals = canvas.Add<SealCntxController>();
    AbnormalStatusController& effects = canvas.Add<AbnormalStatusController>();
};

TEST_F(GuildPanels, MembersShowTheirFiguresAndSealsAlsoWhenTheListComesFirst)
{
    const ShowGuildMembers& panel = OpenMembers(R"({"gvg_sp": 80,
        "front_member": [{"uid": 7, "name": "甲", "total_power": 1234567.6, "attack_effect": 1500,
                          "defense_effect": -20, "is_participating": 1}],
        "seal_view_info": [{"uid": 7, "seals": ["seal_img20304", null]}]})");
    const GuildMemberIconBridge& own = *panel.front_members[0];
    // The power is rounded, not cut off: 1234567.6 gives 1,234,568.
    EXPECT_EQ(own.m_txtPower->Text(), "<color=orange>1,234,568</color>");
    EXPECT_EQ(own.m_txtAttack->Text(), "<color=cyan>+1,500</color>");
    EXPECT_EQ(own.m_txtDefense->Text(), "<color=red>-20</color>");
    EXPECT_TRUE(own.m_goSelf->IsActive() && !own.m_goNotLogin->IsActive());
    EXPECT_EQ(panel.front_members[1]->m_txtName->Text(), "---");
    EXPECT_EQ(Ui::TextOf("NowSp"), "80");

    // Long enough for the sprites to arrive, at one second each, even when they are loaded one
    // after another.
    RunFor(6s);
    Tap("SealSwitchBtn");
    EXPECT_TRUE(own.seal->IsShown() && !panel.back_members[14]->status->IsShown());
    // The member's list has two entries for three slots. The null in the second place still gives
    // a picture of its own, while the third slot, past the end of the list, shows a closed seal.
    const auto& slots = own.sealObject.sealList;
    EXPECT_EQ(slots[0]->GetSprite()->name, "img/gvg/gvg_seal/seal_img20304.jpg");
    EXPECT_EQ(slots[1]->GetSprite()->name, "img/gvg/gvg_seal/seal_img10102.jpg");
    EXPECT_EQ(slots[2]->GetSprite()->name, "img/gvg/gvg_hero/seal_close.png");
    Tap("SealSwitchBtn");
    EXPECT_TRUE(own.status->IsShown());
}

/// A slot whose seal was on its way when the member's next list left it without one.
TEST_F(GuildPanels, ASealSlotLeftWithoutAPictureIsNotAwaitedAtTheEnd)
{
    ShowGuildMembers& panel = OpenMembers(R"({"front_member": [{"uid": 7, "name": "甲"}],
        "seal_view_info": [{"uid": 7, "seals": ["seal_img20304"]}]})");
    http.On("gvg/change_party_list_fact_v2").Reply(R"({"front_member": [{"uid": 7, "name": "甲"}],
        "seal_view_info": [{"uid": 7, "seals": []}]})");
    // Comes after only a few steps, while the first list's seal still needs most of its one
    // second. The new list has no seals, so the sprite arriving later must not replace the closed
    // one.
    panel.Refresh();
    RunFor(6s);
    const Image& slot = *panel.front_members[0]->sealObject.sealList[0];
    ASSERT_TRUE(slot.GetSprite());
    EXPECT_EQ(slot.GetSprite()->name, "img/gvg/gvg_hero/seal_close.png");
    // Answers the pictures that the link still holds, so that a stale seal would be the one thing
    // left that could count as awaited when the unanswered requests are dropped.
    for (const auto& [url, loaded] : link.pictures) {
        loaded(Texture::White());
    }
    Lumbra::RequestContainer::DropUnanswered();
    EXPECT_TRUE(panel.GetObject().IsActive())
        << "closed at the end as if the seal that the slot no longer shows were on its way";
}

TEST_F(GuildPanels, TheMarksOfAMemberLeaveItsPictureNameFiguresAndSealsUncovered)
{
    const ShowGuildMembers& panel = OpenMembers(R"({
        "front_member": [{"uid": 7, "name": "疾風の銀次", "is_row_change": true}],
        "back_member": [{"uid": 8, "name": "疾風の銀次", "is_row_change": true}]})");
    // One icon from each row is enough to cover both layouts. The parts of the status face and of
    // the seal face are checked together, although the panel shows one face at a time, because the
    // marks must stay clear of both.
    for (const GuildMemberIconBridge* icon : {&*panel.front_members[0], &*panel.back_members[0]}) {
        std::vector<const Object*> covered{&icon->m_imgIcon->GetObject()};
        for (const Ref<Label>& figure : {icon->m_txtPower, icon->m_txtAttack, icon->m_txtDefense}) {
            covered.push_back(&figure->GetObject());
            covered.push_back(&*figure->GetObject().FindChild("Icon"));
        }
        for (const Ref<Image>& seal : icon->sealObject.sealList) {
            covered.push_back(&seal->GetObject());
        }
        for (const Object* mark : {&*icon->absentTag, &*icon->m_goChangeOK, &*icon->m_goChangeNO}) {
            for (const Object* part : covered) {
                EXPECT_TRUE(Ui::AreApart(*mark, *part))
                    << mark->Name() << " on " << part->Name() << " of " << icon->GetObject().Path();
            }
        }
        EXPECT_TRUE(Ui::AreApart(*icon->absentTag, icon->m_txtName->GetObject()));
    }
}

TEST_F(GuildPanels, AnEmptyPlaceShowsNoFigures)
{
    const ShowGuildMembers& panel = OpenMembers(
        R"({"front_member": [{"uid": 7, "name": "甲", "total_power": 900}], "back_member": []})");
    EXPECT_TRUE(panel.front_members[0]->m_txtPower->GetObject().IsShown());
    // The list names one front member and no back members, so the second front place and the first
    // back place are both empty.
    for (const GuildMemberIconBridge* empty : {&*panel.front_members[1], &*panel.back_members[0]}) {
        EXPECT_EQ(empty->m_txtName->Text(), "---");
        for (const Ref<Label>& figure :
             {empty->m_txtPower, empty->m_txtAttack, empty->m_txtDefense, empty->m_txtFortune}) {
            EXPECT_FALSE(figure->GetObject().IsShown()) << figure->GetObject().Name();
        }
    }

    // Turns the panel to its seal face, where an empty place does show its widgets, unlike the
    // figures checked above.
    panel.sealStatusController->OnClickChangeStatus();
    const auto marksShown = [](const GuildMemberIconBridge& icon) {
        const GuildMemberIconBridge::SealObject& marks = icon.sealObject;
        return marks.heroType->GetObject().IsShown() && marks.sealLabel->GetObject().IsShown() &&
               marks.sealList[0]->GetObject().IsShown();
    };
    EXPECT_TRUE(marksShown(*panel.front_members[0]));
    // An empty place's seal face is a row of closed seals beside the hero type of nobody.
    RunFor(6s);
    for (const GuildMemberIconBridge* empty : {&*panel.front_members[1], &*panel.back_members[0]}) {
        EXPECT_TRUE(marksShown(*empty));
        EXPECT_EQ(empty->sealObject.heroType->GetSprite()->name, "img/icon/hero/type0.png");
        for (const Ref<Image>& slot : empty->sealObject.sealList) {
            EXPECT_EQ(slot->GetSprite()->name, "img/gvg/gvg_hero/seal_close.png");
        }
    }
    // The member has not joined the battle; an empty place is dark without saying so.
    EXPECT_TRUE(panel.front_members[0]->absentTag->IsShown());
    EXPECT_FALSE(panel.front_members[1]->absentTag->IsShown());
}

TEST_F(GuildPanels, AMemberWhoMayMoveIsSwappedAfterAConfirmation)
{
    // The first answer is no JSON at all. The panel has to survive it, so that the reload button
    // can fetch the proper list that is registered next.
    ShowGuildMembers& panel = OpenMembers("<html>");
    http.On("gvg/change_party_list_fact_v2").Reply(R"({"front_member": [{"uid": 1}],
        "back_member": [{"uid": 42, "is_row_change": true}]})");
    Tap("MembersReloadBtn");
    Step(5);

    // This member has no is_row_change, so the tap must not open the confirmation.
    Tap("FrontRoot/Member");
    EXPECT_FALSE(Find("PopupChangeGuildMember"));
    // Opens the confirmation, declines it and opens it again. The single child counted below shows
    // that the second opening replaced the contents of the first instead of adding to them.
    Tap("BackRoot/Member");
    Tap("MemberNoBtn");
    Tap("BackRoot/Member");
    EXPECT_EQ(Find("PopupChangeGuildMember/Contents")->ChildCount(), 1);
    EXPECT_FALSE(Find("Contents/Member/NotLogin"));
    Tap("MemberYesBtn");
    // Exactly one request: neither the tap on the front member nor the declined confirmation has
    // sent anything.
    EXPECT_EQ(link.requests, Texts{"swap 42"});
    EXPECT_FALSE(panel.GetObject().IsActive());

    // Until the change is answered, no other goes.
    link.awaited.insert("change_party_sequence_fact");
    panel.GetObject().SetActive(true);
    Tap("BackRoot/Member");
    EXPECT_FALSE(Ui::IsTappable("MemberYesBtn"));
    link.awaited.clear();
    // The button is not expected to come back in the same frame in which the awaited request
    // disappears, hence the wait.
    EXPECT_TRUE(RunUntil([] { return Ui::IsTappable("MemberYesBtn"); }));
}

TEST_F(GuildPanels, SealsAreReplacedWholeAndAViewLoadsOnlyChanges)
{
    seals.SearchOrCreate(1) = {1, 3, {"seal_img20304"}};
    // An answer without seal_view_info must leave the stored record as it is.
    seals.Parse({{"other", 1}});
    // This reference is read again after the later Parse, so the store has to empty the record in
    // place rather than remove it or make a new one.
    const SealCntx& member = *seals.Search(1);

    const Builder box = Box();
    BuildSealBox(box);
    auto& view = box.Get<GVGSealViewController>();
    // The second boot asks for the same hero type and seals one step later, while the first
    // sprites are still loading. It must add no requests, so each of the three paths appears once
    // below.
    for (int boots = 0; boots < 2; ++boots) {
        view.Boot(link, link, member.heroType, member.sealImgList);
        Step();
    }
    RunFor(4s);
    EXPECT_EQ(link.sprites, (Texts{"img/gvg/gvg_hero/seal_space.png", "img/icon/hero/type3.png",
                                   "img/gvg/gvg_seal/seal_img20304.jpg"}));
    EXPECT_TRUE(view.iconList[0]->IsLive() && !view.iconList[1]->IsLive());

    // An empty list is not the same as a missing one: it takes the member's seals away but leaves
    // the hero type.
    seals.Parse({{"seal_view_info", JsonArray::Empty()}});
    EXPECT_TRUE(member.sealImgList.empty());
    EXPECT_EQ(member.heroType, 3);
}

TEST_F(GuildPanels, ASealThatComesLateDoesNotCoverTheOneAskedForSince)
{
    const Builder box = Box();
    BuildSealBox(box);
    auto& view = box.Get<GVGSealViewController>();
    // Lets the background and the hero type arrive at once, so that the two seals are the only
    // late sprites in what follows.
    link.delay = 0s;
    view.Boot(link, link, 3, {});
    RunFor(0.5s);
    link.delay = 3s;
    // Asked for at 0.5 seconds with a delay of 3, this seal is due at 3.5. The next one is asked
    // for at 1 second with a delay of 1 and is due at 2. The check at 5 seconds therefore comes
    // after the older request has answered last.
    view.Boot(link, link, 3, {"seal_a"});
    RunFor(0.5s);
    link.delay = 1s;
    view.Boot(link, link, 3, {"seal_b"});
    RunFor(4s);
    ASSERT_TRUE(view.iconList[0]->GetSprite());
    EXPECT_EQ(view.iconList[0]->GetSprite()->name, "img/gvg/gvg_seal/seal_b.jpg");
}

TEST_F(GuildPanels, EffectsFillTheirHalfOfABoxAndEachIconIsDownloadedOnce)
{
    std::vector<Ref<AbnormalStatusViewTapController>> views;
    effects.holder = link;
    // Fills the store with the icons that ship with the program. The effect with id 2 is found
    // there, which is why it is missing from the downloads below.
    link.Start(effects.SetupCacheForLocal());
    effects.Parse(JsonObject::Parse(R"({"abnormal_status_player_view_info": {"a": {"uid": 1,
        "LEFT": [{"id": "90", "level": 2.9, "is_buff": "1"}], "RIGHT": [{"id": "2"}]}}})"));
    for (int i = 0; i < 2; ++i) {
        const Builder box = Box();
        BuildAbnormalBox(box);
        views.push_back(box);
        views.back()->Draw(effects, 1, "甲");
    }
    RunFor(2s);

    // Two boxes show effect 90, yet its path was asked for once.
    EXPECT_EQ(link.sprites, Texts{"img/gvg/abnormal_state/s/abnormal_img_90.jpg"});
    const AbnormalStatusViews& slots = views[1]->viewList;
    // Two live slots, one per half: the left effects start at slot 0 and the right ones at slot 3.
    EXPECT_EQ(std::ranges::count_if(slots, [](auto& slot) { return slot.image->IsLive(); }), 2);
    // The level is cut off and not rounded: 2.9 shows as 2.
    EXPECT_EQ(slots[0].text->Text(), "2");
    EXPECT_EQ(slots[0].outline->color, AbnormalStatusCntx::colorBuff);
    EXPECT_EQ(slots[3].outline->color, AbnormalStatusCntx::colorDebuff);
    EXPECT_TRUE(slots[0].image->GetSprite() && slots[3].image->GetSprite());

    // Unlike the seals, effects do not outlast an answer that leaves them out: the next draw
    // switches the slot off.
    effects.Parse({{"general", 1}});
    views[1]->Draw(effects, 1, "甲");
    EXPECT_FALSE(slots[0].image->IsLive());
}

TEST_F(GuildPanels, ABoxDrawsAgainOnlyWhenItsEffectsChange)
{
    link.refused = {Icon(9)};
    effects.holder = link;
    ShowMemberEffects({{1, R"([{"id": "9", "level": 1}, {"id": "8"}])"}});
    AbnormalStatusViewTapController& box = EffectBox();
    // Ninety frames are three seconds, enough for both downloads to end but well within the ten
    // seconds after which a refused icon is asked for again. Drawing unchanged effects each frame
    // must therefore add no request.
    for (int frame = 0; frame < 90; ++frame) {
        box.Draw(effects, 1, "甲");
        Step();
    }
    EXPECT_EQ(link.sprites, (Texts{Icon(9), Icon(8)}));
    EXPECT_FALSE(box.viewList[0].image->GetSprite());
    EXPECT_TRUE(box.viewList[1].image->GetSprite());

    // The new level counts as a change, so the box draws anew: icon 9 is asked for once more
    // although it was refused before, and the slot of the effect that is gone switches off.
    ShowMemberEffects({{1, R"([{"id": "9", "level": 2}])"}});
    box.Draw(effects, 1, "甲");
    RunFor(2s);
    EXPECT_EQ(box.viewList[0].text->Text(), "2");
    EXPECT_FALSE(box.viewList[1].image->IsLive());
    EXPECT_EQ(link.sprites, (Texts{Icon(9), Icon(8), Icon(9)}));
}

TEST_F(GuildPanels, ABoxWaitsUpToTenSecondsForAnIconThatAnotherBoxAsksFor)
{
    effects.holder = link;
    ShowMemberEffects({{1, R"([{"id": "4"}])"}, {2, R"([{"id": "4"}, {"id": "5"}])"}});
    AbnormalStatusViewTapController& first = EffectBox();
    AbnormalStatusViewTapController& second = EffectBox();
    first.Draw(effects, 1, "甲");
    second.Draw(effects, 2, "乙");
    // Once the other box's icon has come the second shows it and asks for its own.
    RunFor(1.5s);
    // Icon 4 was asked for at the start and came after one second; then the second box asked for
    // icon 5, which is due at two seconds. At 1.5 seconds the second slot is thus still off, and
    // at 2.5 both are filled.
    EXPECT_EQ(link.sprites, (Texts{Icon(4), Icon(5)}));
    EXPECT_TRUE(second.viewList[0].image->GetSprite());
    EXPECT_FALSE(second.viewList[1].image->IsLive());
    RunFor(1s);
    EXPECT_TRUE(second.viewList[0].image->GetSprite() && second.viewList[1].image->GetSprite());

    // With a delay longer than the patience, the second box gives up waiting before the first
    // box's answer comes. At 9.5 seconds it still relies on that request, and by 10.5 it has sent
    // its own.
    link.delay = 30s;
    ShowMemberEffects({{1, R"([{"id": "6"}])"}, {2, R"([{"id": "6"}])"}});
    first.Draw(effects, 1, "甲");
    second.Draw(effects, 2, "乙");
    const auto asked = [&] { return std::ranges::count(link.sprites, Icon(6)); };
    RunFor(9.5s);
    EXPECT_EQ(asked(), 1);
    RunFor(1s);
    EXPECT_EQ(asked(), 2);
}

TEST_F(GuildPanels, AnIconWhoseAnswerHeldNoPictureIsAskedForAgainOnceItsPatienceIsOver)
{
    link.refused = {Icon(3)};
    effects.holder = link;
    ShowMemberEffects({{1, R"([{"id": "3", "level": 2}, {"id": "7"}])"}});
    AbnormalStatusViewTapController& box = EffectBox();
    // Draws before each step, as a screen that redraws each frame would, at 30 frames a second: 2s
    // makes 60 frames.
    const auto drawFor = [&](Seconds span) {
        for (int frame = 0; frame < static_cast<int>(span / 1s * 30); ++frame) {
            box.Draw(effects, 1, "甲");
            Step();
        }
    };
    drawFor(2s);
    EXPECT_FALSE(box.viewList[0].image->GetSprite());
    // The refusal is looked up at delivery, so the next answer for icon 3 will hold a picture.
    link.refused.clear();
    // While it is asked for again, the box goes on showing what it shows.
    drawFor(8.5s);
    ASSERT_EQ(link.sprites, (Texts{Icon(3), Icon(7), Icon(3)}));
    EXPECT_EQ(box.viewList[0].text->Text(), "2");
    EXPECT_TRUE(box.viewList[1].image->IsLive() && box.viewList[1].image->GetSprite());
    // The second request for icon 3 went out by 10.5 seconds, and its one-second delivery fits
    // into this span.
    drawFor(1.5s);
    EXPECT_TRUE(box.viewList[0].image->GetSprite());
}

TEST_F(GuildPanels, TheTrayShowsTheIconsAtHandAtOnceAndEachOfTheOthersAsItComes)
{
    effects.holder = link;
    link.Start(effects.SetupCacheForLocal());
    canvas->AddChild("Field", [&](Builder field) {
        BuildEffectSlider(field.Placed(Centered(640, 400)), effects);
    });
    // A fighter's box is already asking for one of the tray's icons.
    ShowMemberEffects({{1, R"([{"id": "40"}])"}});
    // This request goes out half a second before the tray is filled. The tray must wait for it
    // rather than ask for icon 40 itself.
    EffectBox().Draw(effects, 1, "甲");
    RunFor(0.5s);
    effects.Parse(JsonObject::Parse(R"({"abnormal_status_team_view_info":
        [{"id": "2"}, {"id": "40"}, {"id": "50"}, {"id": "60"}]})"));
    Step();
    const AbnormalStatusViews& slots = effects.teamViews;
    const auto shown = [&] {
        return std::ranges::count_if(
            slots, [](auto& slot) { return slot.image->IsLive() && slot.image->GetSprite(); });
    };
    EXPECT_TRUE(slots[0].image->IsLive() && slots[0].image->GetSprite()) << "a built-in icon";
    EXPECT_EQ(shown(), 1);
    // The icons are asked for one after another, each once the one before has come.
    RunFor(1s);
    EXPECT_EQ(shown(), 2) << "the other box's icon has come";
    // Counted from the box's request, icon 40 comes at 1 second, 50 at 2 and 60 at 3, while the
    // checks fall at 1.5, 2.5 and 3.5.
    EXPECT_EQ(link.sprites, (Texts{Icon(40), Icon(50)}));
    RunFor(1s);
    EXPECT_EQ(shown(), 3);
    RunFor(1s);
    EXPECT_EQ(link.sprites, (Texts{Icon(40), Icon(50), Icon(60)}));
    EXPECT_EQ(shown(), 4);
}

TEST_F(GuildPanels, ABoxThatAskedAgainDrawsTheIconAsSoonAsAnyAnswerBringsIt)
{
    link.delay = 12s;
    effects.holder = link;
    ShowMemberEffects({{1, R"([{"id": "4"}])"}, {2, R"([{"id": "4"}])"}});
    AbnormalStatusViewTapController& first = EffectBox();
    AbnormalStatusViewTapController& second = EffectBox();
    first.Draw(effects, 1, "甲");
    second.Draw(effects, 2, "乙");
    // The second box's patience ends at 10 seconds, so its own request is due at 22, whereas the
    // first box's answer is due at 12. The check at 12.5 falls between the two.
    RunFor(11s);
    ASSERT_EQ(link.sprites, (Texts{Icon(4), Icon(4)})) << "the second has run out of patience";
    RunFor(1.5s);
    EXPECT_TRUE(first.viewList[0].image->GetSprite());
    EXPECT_TRUE(second.viewList[0].image->GetSprite()) << "before its own answer";

    // Its own answer, which holds no picture, takes away none.
    link.refused = {Icon(4)};
    // Runs past 22 seconds, when the second request is answered without a picture. The icon
    // already stored must survive that, and the third box shows it after one step with no further
    // request.
    RunFor(11s);
    AbnormalStatusViewTapController& third = EffectBox();
    third.Draw(effects, 1, "甲");
    Step();
    EXPECT_TRUE(third.viewList[0].image->GetSprite());
    EXPECT_EQ(link.sprites.size(), 2U);
}

TEST_F(GuildPanels, ABoxHandedToAMemberWithTheSameEffectsShowsTheirsAndNotTheFormerMembers)
{
    effects.holder = link;
    ShowMemberEffects({{1, R"([{"id": "4", "level": 1}])"}, {2, R"([{"id": "4", "level": 1}])"}});
    AbnormalStatusViewTapController& box = EffectBox();
    box.Draw(effects, 1, "甲");
    Step();
    // The second member takes the place while the icon is still on its way.
    box.Draw(effects, 2, "乙");
    // Only the former member's effects change. A box that skipped the handover because both
    // members' effects looked alike would now follow the wrong member and show icon 5 at level 3.
    ShowMemberEffects({{1, R"([{"id": "5", "level": 3}])"}, {2, R"([{"id": "4", "level": 1}])"}});
    box.Draw(effects, 2, "乙");
    RunFor(2s);
    EXPECT_EQ(box.viewList[0].text->Text(), "1");
    EXPECT_EQ(box.viewList[0].image->GetSprite()->name, Icon(4));
}

TEST_F(GuildPanels, ABoxSaysSoWhenItsMemberHasNoEffects)
{
    effects.holder = link;
    effects.Parse(JsonObject::Parse(R"({"abnormal_status_player_view_info": {
        "a": {"uid": 1, "LEFT": [], "RIGHT": [{"id": "2"}]},
        "b": {"uid": 2, "LEFT": [], "RIGHT": []}}})"));
    const auto saysNone = [&](int uid) {
        const Builder box = Box();
        BuildAbnormalBox(box);
        box.Get<AbnormalStatusViewTapController>().Draw(effects, uid, "甲");
        return box["EmptyNote"]->IsActive();
    };
    // Member 1 has an effect on the right alone, which is enough to count. Member 2 has two empty
    // lists and member 3 is not in the answer at all; both count as having none.
    for (const auto& [uid, isNone] : {std::pair{1, false}, {2, true}, {3, true}}) {
        EXPECT_EQ(saysNone(uid), isNone) << "member " << uid;
    }
    effects.Parse({{"general", 1}});
    EXPECT_TRUE(saysNone(1));
}

TEST_F(GuildPanels, TheSliderGrowsWithTheEffectsAndShrinksOnlyWhenReopened)
{
    Ref<AbnormalSliderManager> manager;
    canvas->AddChild("Field", [&](Builder field) {
        manager = BuildEffectSlider(field.Placed(Centered(640, 400)), effects);
    });
    const auto settled = [&] {
        RunFor(0.5s);
        return manager->slider->Position().y;
    };
    Tap("AbnormalSliderButton");
    // A second click right after the tap must not close the slider again: it still settles at 59,
    // its open height without effects.
    manager->OnClick();
    EXPECT_EQ(settled(), 59);
    // The last pair is the point of the test: 25 effects on their own open the slider to 160, as
    // seen at the end, but after 50 it stays at 215 until it is closed and opened again.
    for (const auto& [count, y] : {std::pair{13, 110}, {50, 215}, {25, 215}}) {
        ShowTeamEffects(count);
        EXPECT_EQ(settled(), y) << count;
    }
    Tap("AbnormalSliderButton");
    EXPECT_EQ(settled(), -7);
    Tap("AbnormalSliderButton");
    EXPECT_EQ(settled(), 160);
}

TEST_F(GuildPanels, TheBoardEndsTheBattleOnlyWhenTheServerAgrees)
{
    PVN_WinConditionBoard& board = BuildConditionBoard(canvas, link);
    board.Show([&] { board.SetActive(false); });
    board.Initialize({{"rule_win_condition", JsonArray{"x"}}});
    // Five children and not six: the second call replaces the condition set by the first.
    board.Initialize({{"rule_win_condition", JsonArray{"a", "b", "c", "d", "e"}}});
    EXPECT_EQ(board.m_goWinRoot->ChildCount(), 5);
    EXPECT_EQ(board.m_goLoseRoot->ChildCount(), 4);

    // Answers one request before the general rule below applies, so the first try to force a win
    // gets something that is no JSON and the second one succeeds.
    http.Once("pvn_api/force_win_fact").Reply("<html>");
    http.On("pvn_api/*").Reply(R"({"result": true})");
    // Activates the board first because each round ends with it closed. The steps before a tap let
    // the previous button's popup or answer take effect.
    const auto press = [&](std::initializer_list<const char*> buttons) {
        board.SetActive(true);
        for (const char* button : buttons) {
            Step(5);
            Tap(button);
        }
        Step(5);
    };
    // Runs through the ways that must end nothing: a win the server did not confirm, a retirement
    // that is cancelled, and closing the board.
    press({"RetireWinBtn", "RetireBtn", "RetireCancelBtn", "BoardCloseBtn"});
    EXPECT_TRUE(link.requests.empty());
    EXPECT_FALSE(board.IsLive());
    press({"RetireBtn", "RetireYesBtn"});
    EXPECT_EQ(http.Count("pvn_api/resign_fact"), 1);
    press({"RetireWinBtn"});
    EXPECT_EQ(link.requests, (Texts{"lose", "win"}));
    EXPECT_FALSE(board.IsLive());
}

} // namespace
