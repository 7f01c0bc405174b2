/*
 * Drives the battle panels for deck change, row change, chat and log through a fake server link,
 * in both the plain and the sliding form of chat and log. A test builds a panel, opens it, which
 * makes a chat or log ask for its data, and then calls the held handler with a chosen answer. The
 * checks look at the requests sent and at the rows, notes and buttons that result. Much of the
 * care goes to answers that come late, come without a list, or repeat entries already shown.
 */
#include "battle/common/PanelTest.h"
#include "battle/common/panels/ChangeVanguard.h"
#include "battle/common/panels/DeckChange.h"
#include "battle/common/panels/MessagePanels.h"
#include "foundation/defines/GlobalDefine.h"

namespace {

class Panels : public PanelTest {
protected:
    template <class Panel>
    Panel& Wired()
    {
        auto& panel = canvas.Add<Panel>();
        panel.connector = link;
        panel.player = Player();
        return panel;
    }

    // The canvas belongs to the base class and is therefore built before this initializer uses it.
    FakePanelLink<>& link = canvas.Add<FakePanelLink<>>();
};

// Deck n gets the id 10 + n, and the first is always the current one: Decks(5) offers 11 to 15
// with 11 in use. A lock of 1 stops the decks from being chosen.
JsonObject Decks(int count, int lock = 0)
{
    JsonArray decks;
    for (int id = 1; id <= count; ++id) {
        decks.Add(JsonObject{{"deck_data_id", 10 + id}, {"deck_name", fmt::format("陣{}", id)}});
    }
    return {{"current_deck_data_id", 11}, {"deck_data_list", decks}, {"deck_change", lock}};
}

/// A history of the given minutes, which are to be newest first.
JsonObject History(std::initializer_list<int> minutes)
{
    // With no minutes the answer still carries a list, though an empty one, which the logs treat
    // differently from a null or a missing list.
    JsonArray data = JsonArray::Empty();
    for (const int minute : minutes) {
        // Minute 3 becomes "2019/05/01 09:03:00". All entries name the same picture, so a test can
        // count how often it is fetched.
        data.Add(JsonObject{{"act_time", fmt::format("2019/05/01 09:{:02}:00", minute)},
                            {"readable_text", std::to_string(minute)},
                            {"img", "/img/face.png"}});
    }
    return {{"data", data}};
}

TEST_F(Panels, ADeckIsChangedAfterAConfirmationAndTheListFollowsEachAnswer)
{
    auto& panel = Wired<DeckChange>();
    BuildDeckPanel(canvas, panel);
    panel.OpenDeckChange(Decks(2, 1));
    Step();
    // Deck 12 is not the current one, so only the lock can be what keeps it from being tapped.
    EXPECT_FALSE(Ui::IsTappable("12"));

    panel.OpenDeckChange(Decks(5));
    Step();
    // The deck in use is marked and cannot be chosen again, even without a lock.
    EXPECT_FALSE(Ui::IsTappable("11"));
    EXPECT_TRUE(Find("11/NowUsing"));
    Tap("15");
    EXPECT_EQ(Ui::TextOf("BeforeName"), "陣1");
    EXPECT_EQ(Ui::TextOf("AfterName"), "陣5");
    EXPECT_TRUE(Find("TextPreBattle") && !Find("TextInBattle"));
    // Going back from the confirmation drops the choice of 15. Only the deck confirmed at last,
    // 13, reaches the server.
    Tap("DeckReloadBtn");
    Tap("13");
    Tap("ChangeBtn");
    EXPECT_EQ(link.requests, Texts{"deck 13"});
    EXPECT_FALSE(Find("DeckChangeWrapper"));

    // A shorter list must also remove the rows of the longer one before it, here 13 to 15.
    panel.OpenDeckChange(Decks(2));
    EXPECT_TRUE(Find("12") && !Find("13"));
}

TEST_F(Panels, PartyOrderListsTheOtherRowAndSendsTheChoice)
{
    auto& panel = Wired<ChangeVanguard>();
    BuildPartyOrderPanel(canvas, panel);
    panel.MainPanel->SetActive(true);

    // A player in the vanguard changes rows for free and sees the time limit instead of a cost;
    // otherwise rowChangeCost is shown.
    player.isVanguard = true;
    panel.Initialize({{"party_list", JsonArray::Empty()}});
    EXPECT_TRUE(Find("BackPanel/BlankText"));
    EXPECT_EQ(Ui::TextOf("UseSP"), "(消費SPなし<size=20>※合戦開始10秒前まで</size>)");

    player.isVanguard = false;
    player.rowChangeCost = 30;
    panel.Initialize(JsonObject::Parse(R"({"party_list": [{"uid": 42, "card_mst_id": 9,
        "total_power": 1234.6, "attack_effect": -1500, "defense_effect": 0}]})"));
    Step();
    EXPECT_FALSE(Find("BlankText"));
    EXPECT_EQ(Ui::TextOf("UseSP"), "(30SP消費)");
    // The total power is rounded, 1234.6 to 1,235. Effects always carry a sign, and zero counts as
    // a gain: it reads +0 in the colour of gains.
    EXPECT_EQ(Ui::TextOf("42/NumPower"), "1,235");
    EXPECT_EQ(Find<Label>("NumAt")->Text(), "<color=#FD0000FF>-1,500</color>");
    EXPECT_EQ(Find<Label>("NumDef")->Text(), "<color=#00BAFFFF>+0</color>");
    // Only the end of the address is compared, since the part before it depends on the server in
    // use. The file is named by card_mst_id, not by uid.
    EXPECT_TRUE(link.pictures.at(0).first.ends_with("/img/card/icon/9.jpg"));
    Tap("42");
    EXPECT_EQ(link.requests, Texts{"swap 42"});
    EXPECT_FALSE(panel.MainPanel->IsActive());
}

TEST_F(Panels, AnIconThatComesLateDoesNotCoverTheOneOfTheMemberShownSince)
{
    auto& panel = Wired<ChangeVanguard>();
    BuildPartyOrderPanel(canvas, panel);
    panel.MainPanel->SetActive(true);
    for (const char* member :
         {R"({"uid": 42, "card_mst_id": 9})", R"({"uid": 43, "card_mst_id": 8})"}) {
        // The second list replaces member 42 by 43 while the icon of 42 is still on its way, so
        // two pictures are pending.
        panel.Initialize({{"party_list", JsonArray{JsonObject::Parse(member)}}});
    }
    ASSERT_EQ(link.pictures.size(), 2U);
    const TexturePtr own = std::make_shared<Texture>(4, 4);
    // The answers come in reverse order: 43 gets its own icon first, then the one meant for 42
    // arrives. The row must keep the first, whatever became of the row that asked for the other.
    link.pictures[1].second(own);
    link.pictures[0].second(std::make_shared<Texture>(8, 8));
    EXPECT_EQ(Find<Image>("43/IconPlayer")->GetSprite()->texture, own);
}

TEST_F(Panels, TheChatPostsFiftyCharactersAtMostAndLocksItsReload)
{
    GVGChatManager& chat = BuildChatPanel(canvas, link);
    chat.SetActive(true);
    const std::string longest(50, 'a');
    // Tries lengths 0, 51 and 50. The 51 characters are neither sent nor cut but stay in the line
    // for the player to shorten; only the post of exactly 50 goes out and empties the line.
    for (const std::string& text : {std::string(), longest + "a", longest}) {
        chat.uiInput->SetText(text);
        Tap("ChatSendBtn");
        EXPECT_EQ(chat.uiInput->Text(), text == longest ? "" : text);
    }
    Tap("ChatReloadBtn");
    // The first "chat" comes from opening the panel and the last from the reload button. The two
    // refused posts leave no request between them.
    EXPECT_EQ(link.requests, (Texts{"chat", "post " + longest, "chat"}));
    // The reload button is still locked 4.5 seconds after the tap and free again by 5.5, although
    // no answer has come.
    RunFor(4.5s);
    EXPECT_FALSE(Ui::IsTappable("ChatReloadBtn"));
    RunFor(1s);
    EXPECT_TRUE(Ui::IsTappable("ChatReloadBtn"));
}

TEST_F(Panels, EitherChatRestsItsSendButtonWhileAPostAwaitsItsAnswer)
{
    GVGChatManager& chat = BuildChatPanel(canvas, link);
    chat.SetActive(true);
    link.isPostAwaited = true;
    chat.uiInput->SetText("b");
    Step();
    EXPECT_FALSE(Ui::IsTappable("ChatSendBtn"));
    // Calls Send directly, past the resting button, to show that the method itself also refuses
    // while a post is pending and keeps the text.
    chat.Send();
    EXPECT_EQ(chat.uiInput->Text(), "b");
    link.isPostAwaited = false;
    Step();
    Tap("ChatSendBtn");
    EXPECT_EQ(link.requests.back(), "post b");
    // Both chats have a button named ChatSendBtn, so the first chat is closed before the second is
    // tapped by that name.
    chat.SetActive(false);

    ChatManager& sliding = BuildSlidingChat(canvas, [] { return 7; });
    sliding.request = std::bind_front(&IPanelLink::RecieveText, &link);
    // The sliding chat wants to be told whether its post was taken, which the link's handler does
    // not say, so the wrapper adds a fixed true.
    sliding.post = [&](const std::string& text, const PostHandler& onChat) {
        link.SendText(text, [onChat](const JsonObject& log) { onChat(true, log); });
    };
    sliding.SetActive(true);
    RunFor(1s);
    sliding.input->SetText("c");
    Tap("ChatSendBtn");
    EXPECT_FALSE(Ui::IsTappable("ChatSendBtn"));
    // An answer without entries is enough to free the button; no new row has to appear.
    link.answer(JsonObject::Parse(R"({"data": []})"));
    EXPECT_TRUE(Ui::IsTappable("ChatSendBtn"));
}

TEST_F(Panels, TheLogIsRebuiltFromEachAnswerAndSurvivesBadEntries)
{
    GVGBattleLogManager& log = BuildLogPanel(canvas, link);
    log.SetActive(true);
    link.answer(History({1, 2, 3}));
    // The first entry is well formed, with its date written in dashes. The second has no side, an
    // impossible date, a number as its text and a picture path without a leading slash; it must
    // still get a row.
    link.answer(JsonObject::Parse(R"({"data": [
        {"side": "lhs", "act_time": "2019-05-01 09:05:00", "readable_text": "一<br>二"},
        {"act_time": "2019/13/45", "readable_text": 5, "img": ".evil.example/a.png"}]})"));
    // An error must leave the two rows in place. Two rows rather than five also show that the
    // second answer replaced the first three instead of adding to them.
    link.answer({{"error", "busy"}});
    Step();

    ASSERT_EQ(log.contents->ChildCount(), 2);
    EXPECT_EQ(Ui::TextOf("OwnMessage/Slip/Time"), "05/01 09:05");
    EXPECT_EQ(Ui::TextOf("OwnMessage/Slip/Text"), "一\n二");
    // A date that cannot be read leaves the time blank instead of costing the whole entry.
    EXPECT_EQ(Ui::TextOf("OtherMessage/Slip/Time"), "");
    EXPECT_GT(Find("OwnMessage")->Size().y, Find("OtherMessage")->Size().y);
    // The path goes through CreateConnectionUrl like any other, so the log itself never joins a
    // server's text to an address.
    EXPECT_EQ(link.pictures.back().first,
              Lumbra::GlobalDefine::CreateConnectionUrl(".evil.example/a.png"));

    Tap("LogCloseBtn");
    // Closing empties the list while pictures are still pending. Their handlers then run for rows
    // that are gone, and must neither fail nor bring a row back.
    for (const auto& [url, loaded] : link.pictures) {
        loaded(Texture::White());
    }
    EXPECT_EQ(log.contents->ChildCount(), 0);
}

TEST_F(Panels, AHistoryWithoutAListOfEntriesLeavesEitherLogAsItWas)
{
    GVGBattleLogManager& log = BuildLogPanel(canvas, link);
    log.SetActive(true);
    // Opening the sliding log asks the same link and replaces `link.answer`, so the handler of the
    // plain log is saved first.
    const AnswerHandler rebuild = link.answer;
    SlidingList& sliding =
        BuildSlidingLog(canvas, std::bind_front(&IPanelLink::GetSituation, &link));
    sliding.SetActive(true);
    rebuild(History({3, 2, 1}));
    link.answer(History({2, 1}));
    RunFor(1s);

    // Null, an object and a string are all refused as lists. None of them may be read as an empty
    // list, which would wipe the rows.
    for (const char* spoilt :
         {R"({"data": null})", R"({"data": {"0": {}}})", R"({"data": "[]"})"}) {
        rebuild(JsonObject::Parse(spoilt));
        link.answer(JsonObject::Parse(spoilt));
        EXPECT_EQ(log.contents->ChildCount(), 3) << spoilt;
        EXPECT_EQ(sliding.contents->ChildCount(), 2) << spoilt;
    }
}

TEST_F(Panels, AFirstAnswerWithoutAListSaysThatEitherLogIsEmpty)
{
    // Here the panels have nothing to keep, so a spoilt first answer must end the waiting: the
    // wheel goes and the empty note comes.
    for (const char* spoilt : {R"({"data": null})", R"({"error": "busy"})"}) {
        GVGBattleLogManager& log = BuildLogPanel(canvas, link);
        log.SetActive(true);
        link.answer(JsonObject::Parse(spoilt));
        SlidingList& sliding =
            BuildSlidingLog(canvas, std::bind_front(&IPanelLink::GetSituation, &link));
        sliding.SetActive(true);
        link.answer(JsonObject::Parse(spoilt));
        EXPECT_TRUE(log.emptyNote->IsShown() && !log.loading->IsShown()) << spoilt;
        EXPECT_TRUE(sliding.emptyNote->IsShown() && !sliding.loading->IsShown()) << spoilt;
        // Each round needs panels that have never had an answer, so these two are removed before
        // the next pair is built.
        log.GetObject().DestroyNow();
        sliding.GetObject().DestroyNow();
    }
}

TEST_F(Panels, AnEmptyLogStillSaysSoAfterAnAnswerWithoutAList)
{
    GVGBattleLogManager& log = BuildLogPanel(canvas, link);
    log.SetActive(true);
    const AnswerHandler first = link.answer;
    SlidingList& sliding =
        BuildSlidingLog(canvas, std::bind_front(&IPanelLink::GetSituation, &link));
    sliding.SetActive(true);
    first(History({}));
    link.answer(History({}));

    // Reopening makes a panel ask again, so `link.answer` belongs to the panel reopened last.
    const auto reopen = [](Component& panel) {
        panel.SetActive(false);
        panel.SetActive(true);
    };
    for (const char* spoilt : {R"({"data": null})", R"({"error": "busy"})"}) {
        // Each spoilt answer is given to the plain log twice, after a reload and after reopening,
        // and to the sliding one after reopening. The note has to be back each time and no wheel
        // may be left turning.
        log.Reload();
        link.answer(JsonObject::Parse(spoilt));
        EXPECT_TRUE(log.emptyNote->IsShown()) << "after a reload: " << spoilt;
        reopen(log);
        link.answer(JsonObject::Parse(spoilt));
        EXPECT_TRUE(log.emptyNote->IsShown()) << "after reopening: " << spoilt;
        reopen(sliding);
        link.answer(JsonObject::Parse(spoilt));
        EXPECT_TRUE(sliding.emptyNote->IsShown()) << spoilt;
        EXPECT_FALSE(log.loading->IsShown() || sliding.loading->IsShown()) << spoilt;
        RunFor(5.1s);
    }
}

TEST_F(Panels, AnEmptyLogShowsItsWheelUntilTheAnswerComesAndThenSaysItHasNothing)
{
    GVGBattleLogManager& log = BuildLogPanel(canvas, link);
    log.SetActive(true);
    const Ref<Object> wheel = log.loading;
    EXPECT_TRUE(wheel->IsShown());
    link.answer(History({2, 1}));
    EXPECT_FALSE(wheel->IsShown());
    // With rows on show a reload keeps them and turns no wheel. The note waits for the answer,
    // since only an empty list proves that there is nothing.
    Tap("LogReloadBtn");
    EXPECT_FALSE(wheel->IsShown());
    EXPECT_FALSE(log.emptyNote->IsShown());
    link.answer(History({}));
    EXPECT_TRUE(log.emptyNote->IsShown());
    Tap("LogCloseBtn");
    // Closing has emptied the plain log, so reopening counts as waiting again: the wheel returns
    // and the old note is taken away. An error then stops the wheel as well.
    log.SetActive(true);
    EXPECT_TRUE(wheel->IsShown());
    EXPECT_FALSE(log.emptyNote->IsShown());
    link.answer({{"error", "busy"}});
    EXPECT_FALSE(wheel->IsShown());

    // Copies the usual rules and changes only the interval, so that a poll falls within the 3.1
    // seconds run below.
    SlidingList::Rules polled = SlidingList::kLog;
    polled.pollInterval = 3s;
    SlidingList& sliding =
        BuildSlidingLog(canvas, std::bind_front(&IPanelLink::GetSituation, &link), polled);
    sliding.SetActive(true);
    EXPECT_TRUE(sliding.loading->IsShown());
    link.answer(History({}));
    EXPECT_FALSE(sliding.loading->IsShown());
    EXPECT_TRUE(sliding.emptyNote->IsShown());
    RunFor(3.1s);
    EXPECT_FALSE(sliding.loading->IsShown()) << "no flicker at each poll";
    link.answer(History({1}));
    EXPECT_FALSE(sliding.emptyNote->IsShown());
    // The sliding list keeps its rows while closed, unlike the plain log, and so has no need of
    // the wheel when reopened.
    sliding.SetActive(false);
    sliding.SetActive(true);
    EXPECT_FALSE(sliding.loading->IsShown());
}

TEST_F(Panels, TheLogStacksItsRowsByTheirTextAndScrollsOverAllOfThem)
{
    GVGBattleLogManager& log = BuildLogPanel(canvas, link);
    log.SetActive(true);
    link.answer(JsonObject::Parse(R"({"data": [{"readable_text": "一"}, {"readable_text": ""},
        {"readable_text": "一<br>二<br>三"}]})"));
    Step();

    ASSERT_EQ(log.contents->ChildCount(), 3);
    // Rows lie directly below one another, each as high as its text plus 100. With heights of 130,
    // 100 and 190, for example, they sit at 0, -130 and -230, and the contents measure 420, so
    // scrolling reaches the last one.
    float offset = 0;
    for (int i = 0; i < 3; ++i) {
        const Ref<Object> row = log.contents->ChildAt(i);
        EXPECT_FLOAT_EQ(row->AnchoredPosition().y, -offset) << i;
        EXPECT_FLOAT_EQ(row->Size().y,
                        row->GetBelow<MessageRow>()->uiText->PreferredHeight() + 100);
        offset += row->Size().y;
    }
    EXPECT_GT(log.contents->ChildAt(2)->Size().y, log.contents->ChildAt(0)->Size().y);
    EXPECT_FLOAT_EQ(log.contents->Size().y, offset);
}

TEST_F(Panels, ASlidingListAddsOnlyWhatIsNewAndKeepsItsRowsApart)
{
    SlidingList& log = BuildSlidingLog(canvas, std::bind_front(&IPanelLink::GetSituation, &link));
    log.SetActive(true);
    link.answer(History({2, 1}));
    RunFor(1s);
    // Rows are added oldest first although the answer is newest first, so child 1 is minute 2.
    const Ref<Object> kept = log.contents->ChildAt(1);
    const float height = kept->Size().y;

    // Against the rows 1 and 2, this answer drops 1, keeps 2 and adds 3 and 4, which makes three
    // rows. The newest stays inactive until its turn to slide in.
    link.answer(History({4, 3, 2}));
    ASSERT_EQ(log.contents->ChildCount(), 3);
    EXPECT_FALSE(log.contents->ChildAt(2)->IsActive());
    // Closing in the middle of the slide must not leave the waiting row hidden or the others out
    // of place.
    log.SetActive(false);
    log.SetActive(true);
    RunFor(1s);
    // Two newer rows of the same height now lie above minute 2, so the same object has moved down
    // by twice that height.
    EXPECT_FLOAT_EQ(kept->AnchoredPosition().y, -2 * height);
    EXPECT_TRUE(log.contents->ChildAt(2)->IsShown());
    EXPECT_EQ(Ui::TextOf("Time"), "5/1 9:02");
    EXPECT_EQ(http.Count("img/face.png"), 1);

    // A valid empty list does clear the rows, unlike an answer without a list.
    link.answer(History({}));
    EXPECT_EQ(log.contents->ChildCount(), 0);
    Tap("LogCloseBtn");
    // The panel slides out before it vanishes: it is still there right after the tap and gone 0.6
    // seconds later.
    EXPECT_TRUE(Find("LogPanel"));
    RunFor(0.6s);
    EXPECT_FALSE(Find("LogPanel"));
}

TEST_F(Panels, ASlidingLogFollowsTheServersWindowOfThirtyAlsoWhileClosed)
{
    SlidingList& log = BuildSlidingLog(canvas, std::bind_front(&IPanelLink::GetSituation, &link));
    // The thirty entries from `first` on, newest first, as the server keeps them.
    const auto window = [](int first) {
        // window(4) holds 33 down to 4. Seconds carry into minutes, so entry 100 is stamped
        // 09:01:40 and the times keep rising with the number.
        JsonArray data = JsonArray::Empty();
        for (int n = first + 29; n >= first; --n) {
            data.Add(
                JsonObject{{"act_time", fmt::format("2019/05/01 09:{:02}:{:02}", n / 60, n % 60)},
                           {"uid", "1"},
                           {"readable_text", std::to_string(n)}});
        }
        return JsonObject{{"data", data}};
    };
    const auto shownTexts = [&log] {
        std::vector<std::pair<float, std::string>> rows;
        for (int i = 0; i < log.contents->ChildCount(); ++i) {
            const Ref<Object> row = log.contents->ChildAt(i);
            EXPECT_TRUE(row->IsShown()) << i;
            // Children stand in the order of their arrival, not of their place, so the rows are
            // sorted by depth to read them from top to bottom.
            rows.emplace_back(-row->AnchoredPosition().y,
                              row->GetBelow<MessageRow>()->uiText->Text());
        }
        std::ranges::sort(rows);
        Texts texts;
        for (const auto& [depth, text] : rows) {
            texts.push_back(text);
        }
        return texts;
    };
    const auto expected = [](int first) {
        Texts texts;
        for (int n = first + 29; n >= first; --n) {
            texts.push_back(std::to_string(n));
        }
        return texts;
    };

    log.SetActive(true);
    link.answer(window(0));
    RunFor(3.5s);
    // Entries 4 to 29 are in both windows and must not appear twice; 0 to 3 leave and 30 to 33
    // come in.
    link.answer(window(4));
    RunFor(1s);
    EXPECT_EQ(shownTexts(), expected(4));

    Tap("LogCloseBtn");
    RunFor(0.6s);
    log.SetActive(true);
    // Nothing of 4 to 33 is left in the window 100 to 129, so every old row has to go, although
    // the change happened while the log was closed.
    link.answer(window(100));
    RunFor(1s);
    EXPECT_EQ(shownTexts(), expected(100));
}

TEST_F(Panels, ASlidingListTellsEntriesOfOneSecondApart)
{
    SlidingList& log = BuildSlidingLog(canvas, std::bind_front(&IPanelLink::GetSituation, &link));
    log.SetActive(true);
    const auto entry = [](const char* text) {
        return JsonObject{{"act_time", "2019/05/01 09:05"}, {"readable_text", text}};
    };
    link.answer(JsonObject{{"data", JsonArray{entry("b"), entry("a")}}});
    // All entries share one time, so only the text shows that b is already listed and c is new.
    // Comparing times alone would lose c.
    link.answer(JsonObject{{"data", JsonArray{entry("c"), entry("b")}}});
    ASSERT_EQ(log.contents->ChildCount(), 2);
    EXPECT_EQ(log.contents->ChildAt(1)->Get<MessageRow>()->uiText->Text(), "c");
}

TEST_F(Panels, AnAnswerThatComesAfterTheCloseLeavesNoRowUnseen)
{
    SlidingList& log = BuildSlidingLog(canvas, std::bind_front(&IPanelLink::GetSituation, &link));
    log.SetActive(true);
    const AnswerHandler late = link.answer;
    RunFor(0.6s);
    Tap("LogCloseBtn");
    RunFor(0.6s);
    // The answer to the first opening arrives when the panel is already closed, so its rows cannot
    // slide in at that moment.
    late(History({2, 1}));

    log.SetActive(true);
    // The same two entries come again and none counts as new. The rows made while closed must
    // therefore be shown by the reopening itself.
    link.answer(History({2, 1}));
    RunFor(1s);
    ASSERT_EQ(log.contents->ChildCount(), 2);
    EXPECT_TRUE(log.contents->ChildAt(0)->IsShown());
    EXPECT_TRUE(log.contents->ChildAt(1)->IsShown());
}

TEST_F(Panels, ASlidingChatCutsALongPostAndEmptiesTheLineWhenAnswered)
{
    ChatManager& chat = BuildSlidingChat(canvas, [] { return 7; });
    chat.request = std::bind_front(&IPanelLink::RecieveText, &link);
    bool isTaken = true;
    chat.post = [&](const std::string& text, const PostHandler& onChat) {
        // Holds isTaken by reference, so the value at the time of the answer decides whether the
        // post counts as taken.
        link.SendText(text, [&isTaken, onChat](const JsonObject& log) { onChat(isTaken, log); });
    };
    chat.SetActive(true);
    RunFor(1s);
    chat.input->SetText(std::string(60, 'a'));
    Tap("ChatSendBtn");
    // The sliding chat cuts 60 characters to 50 and sends them, where the other chat refuses a
    // text that is too long.
    EXPECT_EQ(link.requests.back(), "post " + std::string(50, 'a'));

    link.answer(
        JsonObject::Parse(R"({"data": [{"uid": "7", "insert_date": "2019/05/01 09:05"}]})"));
    EXPECT_EQ(chat.input->Text(), "");
    // The uid "7" matches the player id 7 given to the chat, which puts the entry on the player's
    // own side. The missing seconds are filled in as 00.
    EXPECT_EQ(Ui::TextOf("OwnMessage/Slip/Time"), "2019/5/1 09:05:00");

    // A refused post stays to be sent again, and the list still shows what came.
    isTaken = false;
    chat.input->SetText("b");
    Tap("ChatSendBtn");
    link.answer(JsonObject::Parse(R"({"data": [{"uid": "8", "insert_date": "2019/05/01 09:06"},
                                               {"uid": "7", "insert_date": "2019/05/01 09:05"}]})"));
    EXPECT_EQ(chat.input->Text(), "b");
    EXPECT_EQ(chat.contents->ChildCount(), 2);
}

} // namespace
