/*
 * Runs a small slot machine built entirely in code and checks its stops, line paths, payouts, hit
 * effects and modes. The fixture leaves the machine hidden, so a test can change its settings
 * before Begin shows it and waits until it is idle. PlayRound then forces the symbols of the
 * centre row and returns the payout without the stake. Because the strips and pay tables are tiny,
 * the expected sums can be worked out by hand.
 */
#include "engine/ui/Builder.h"
#include "slot/reels/BaseSlotGameUI.h"
#include "slot/reels/PayTableGen.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace {

using namespace Kavrel;
using testing::ElementsAre;

void BuildLine(Builder object)
{
    Line& line = object.Faded(1).Add<Line>();
    line.cg = object;
    line.image = object.Image("Icon", Centered(9, 9));
}

/// A five-reel machine with one line through the centre. W is wild and S a scatter.
class CustomSlotTest : public SceneTest {
protected:
    CustomSlotTest()
    {
        // Activation is left to Begin, after the test has made its own settings.
        slot.config.autoActivate = false;
        slot.config.symbolsPerReel = 10;
        slot.modes.defaultMode.reelStopDistance = 3;
        slot.modes.freeSpinMode = slot.modes.defaultMode;
        slot.mainScreen = root.Child("Screen", Centered(0, 0));
        slot.layoutReel = root.Child("Reels", Fill()).Add<GridLayout>();
        slot.layoutRow = root.Child("Rows", Fill()).Add<GridLayout>();
        slot.skin.line = BuildLine;
        slot.skin.symbolHolder = [](Builder holder) {
            holder.Add<SymbolHolder>().image = holder.Image("Image", Fill());
        };
        slot.lineManager = root.Child("Lines").Add<LineManager>();
        slot.lineManager->GetObject().AddChild("Line", BuildLine).Get<Line>()->row = 1;
        Builder symbols = root.Child("Symbols");
        slot.symbolManager = symbols.Add<SymbolManager>();
        for (const char* name : {"X", "A", "B", "W", "S"}) {
            // The n-th number is the pay for a chain of n: nothing for one or two, 5 for three and
            // 20 for four. A chain of five has no number of its own and takes the last, 20. "junk"
            // holds no numbers, so X pays nothing.
            symbols.Child(name).Add<Symbol>()._pays = *name == 'X' ? "junk" : "0,0,5,20,";
        }
        slot.skin.defaultSymbol = symbols["X"];
        symbols["W"].Get<Symbol>().matchType = Symbol::MatchType::Wild;
        symbols["S"].Get<Symbol>().matchType = Symbol::MatchType::Scatter;
        slot.layout.Refresh();
        for (const Ref<Reel>& reel : slot.reels) {
            for (int i = 1; i <= 4; ++i) {
                // Puts A, B, W and S at strip positions 2, 4, 6 and 8 and leaves the default X
                // elsewhere. PlayRound relies on this layout.
                reel->SwapSymbolAt(2 * i, slot.symbolManager->symbols[i]);
            }
        }
        game.slot = slot;
        game.textMoney = root.Label("Money", Centered(99, 30));
    }

    void Begin()
    {
        root->SetActive(true);
        ASSERT_TRUE(RunUntil([&] { return slot.isIdle(); }));
    }

    /// Plays a round that stops with these symbols on the centre row; gives what it paid.
    int PlayRound(std::string_view centre)
    {
        std::vector<int> stops;
        for (const char name : centre) {
            // Twice the letter's place in "XABWS" is its strip position: A is at place 1 and stops
            // at 2, S is at place 4 and stops at 8.
            stops.push_back(2 * static_cast<int>(std::string_view("XABWS").find(name)));
        }
        slot.SetManipulation(0, stops);
        slot.Play();
        // Play has taken the stake by now, so the difference at the end is the payout alone.
        const int afterStake = slot.gameInfo.balance;
        EXPECT_TRUE(RunUntil([&] { return slot.isIdle(); }));
        return slot.gameInfo.balance - afterStake;
    }

    // Declared first because the two components below are added to it, and members are initialised
    // in this order.
    Builder root = Builder(Instantiate("Machine")).Hidden();
    CustomSlot& slot = root.Add<CustomSlot>();
    BaseSlotGameUI& game = root.Add<BaseSlotGameUI>();
};

TEST_F(CustomSlotTest, ChainsPayFromTheLeftWithWildsAndScattersAnywhere)
{
    slot.effects.symbolHitEffects = {{.duration = 0.5s, .scale = {2, 2}, .rotation = 360}};
    Begin();
    // "AAWBA" is a chain of three, A, A and the wild, and pays 5. "WWBBA" counts as four Bs.
    // "AABAA" breaks after two. "SASBS" pays for three scatters although they do not touch.
    for (const auto& [centre, pay] : {std::pair{"AAWBA", 5},
                                      {"WWBBA", 20},
                                      {"BBBBB", 20},
                                      {"AABAA", 0},
                                      {"SASBS", 5},
                                      {"XXXXX", 0}}) {
        EXPECT_EQ(PlayRound(centre), pay) << centre;
    }
    // Six rounds at a stake of 5 cost 30, and the payouts above add up to 50.
    EXPECT_EQ(Ui::TextOf("Money"), std::to_string(1000 - 6 * 5 + 50));
    EXPECT_FALSE(slot.reels[0]->CheckNearSymbolHolder());
}

TEST_F(CustomSlotTest, APathGoesOnByItsLoopMode)
{
    using Mode = Line::LoopMode;
    Line& line = *slot.lineManager->lines[0];
    // A path lists the row steps from one reel to the next. Five reels need four steps, so the
    // mode decides what follows a shorter list.
    const auto rowsOf = [&](const char* path, Mode mode) {
        line._path = path;
        line.pathLoopMode = mode;
        line.SetPaths(-line.row);
        return line.paths;
    };
    // The steps +1, +1 are walked back as -1, -1. Below, Continue repeats the last step, Loop
    // starts the list again, and Stay takes no further step. The comma at the end of "0,1," adds
    // no step.
    EXPECT_THAT(rowsOf("1,1", Mode::PingPong), ElementsAre(0, 1, 2, 1, 0));
    EXPECT_THAT(rowsOf("0,1", Mode::Continue), ElementsAre(0, 0, 1, 2, 3));
    EXPECT_THAT(rowsOf("0,1,", Mode::Loop), ElementsAre(0, 0, 1, 1, 2));
    EXPECT_THAT(rowsOf("1", Mode::Stay), ElementsAre(0, 1, 1, 1, 1));
}

TEST_F(CustomSlotTest, AReelThatHasNotStartedCannotBeStoppedAndQuickStopsStillEndTheRound)
{
    slot.modes.defaultMode.spinMode = SlotMode::SpinMode::ManualStopOne;
    Begin();
    slot.Play();
    // Long enough for reel 1 to be moving, but not reel 4.
    RunFor(0.4s);
    EXPECT_FALSE(slot.StopReel(4));
    EXPECT_EQ(slot.StopReel(1), 1);
    EXPECT_FALSE(slot.StopReel(1));
    EXPECT_FALSE(game.SetBet(1));
    RunFor(0.9s);
    // By now the other reels have started, and they may be stopped in any order.
    for (const int reel : {4, 0, 3, 2}) {
        EXPECT_TRUE(slot.StopReel(reel));
    }
    EXPECT_TRUE(RunUntil([&] { return slot.isIdle(); }));
}

TEST_F(CustomSlotTest, StoppingTheWholeSpinWaitsForReelsThatHaveYetToStart)
{
    slot.modes.defaultMode.spinMode = SlotMode::SpinMode::ManualStopAll;
    slot.modes.defaultMode.spinStopDelay = 0s;
    Begin();
    // The parentheses make five entries of 4, the position of B; braces would make the two entries
    // 5 and 4.
    slot.SetManipulation(0, std::vector(5, 4));
    slot.Play();
    // No frame has run since Play, so the stop is asked for before the reels move.
    slot.StopSpin();
    ASSERT_TRUE(RunUntil([&] { return slot.isIdle(); }));
    // Each reel was stopped before it had moved, with its holders just on the row boundaries.
    for (const Ref<SymbolHolder>& holder : slot.lineManager->lines[0]->GetHoldersOnPath()) {
        EXPECT_EQ(holder->symbolIndex, 4);
    }
}

TEST_F(CustomSlotTest, AHitTakesItsSymbolsEffectBeforeTheLongestGeneralOne)
{
    const auto symbol = [&](const char* name) { return slot.symbolManager->GetSymbol(name); };
    slot.effects.symbolHitEffects = {{.ifChainsAtLeast = 1},
                                     {.ifChainsAtLeast = 3, .ifSymbolMatches = symbol("A")},
                                     {.ifChainsAtLeast = 5}};
    // A chain of five As takes A's own effect, though the general one for five is longer. Two As
    // are too few for it and fall back to the general one for a single symbol, as do four Bs.
    for (const auto& [name, chains, minimum] :
         {std::tuple{"A", 5, 3}, {"A", 2, 1}, {"B", 4, 1}, {"B", 5, 5}}) {
        const HitInfo hit{.hitSymbol = symbol(name), .hitChains = chains};
        EXPECT_EQ(slot.effects.GetHitEffect(hit)->ifChainsAtLeast, minimum) << name << chains;
    }
}

TEST_F(CustomSlotTest, APayTableListsTheChainsThatPayAndReplacesTheLastOne)
{
    slot.skin.paytableItem = [](Builder entry) {
        auto& item = entry.Add<PayTableItem>();
        item.image = entry.Image("Image", Fill());
        item.textChain = entry.Label("Chain", Fill());
        item.textPayout = entry.Label("Payout", Fill());
    };
    slot.symbolManager->GetSymbol("S")->payType = Symbol::PayType::Bonus;
    Begin();
    const PayTableGen table{.targetParent = root.Child("PayTable")};
    table.Generate(slot);
    // A second run must clear the first one's entries, or the text below would appear twice.
    table.Generate(slot);

    std::string shown;
    for (const Ref<Label>& label : table.targetParent->GetAllBelow<Label>()) {
        shown += label->GetObject().IsActive() ? label->Text() + ' ' : "";
    }
    // A, B and W each show their chains of 3 and 4 with the pay. X has nothing to list, and the
    // bonus symbol shows a word in place of numbers.
    EXPECT_EQ(shown, "3 5 4 20 3 5 4 20 3 5 4 20 Bonus ");
}

TEST_F(CustomSlotTest, FreeSpinsSwapTheStripsUntilTheyAreUsedUp)
{
    const auto symbol = [&](const char* name) { return slot.symbolManager->GetSymbol(name); };
    symbol("A")->payType = Symbol::PayType::FreesSpin;
    // Three As now give one free spin rather than money.
    symbol("A")->_pays = "0,0,1";
    // The swaps run in order: X becomes A, and then every A, old or new, becomes B. "XAXAX"
    // therefore shows five Bs in the free spin and pays 20, and pays nothing once the strips are
    // back.
    slot.modes.freeSpinMode.symbolSwaps = {{symbol("X"), symbol("A")}, {symbol("A"), symbol("B")}};
    Begin();
    PlayRound("AAAXX");
    EXPECT_EQ(slot.modes.current, &slot.modes.freeSpinMode);
    EXPECT_EQ(PlayRound("XAXAX"), 20);
    EXPECT_EQ(slot.modes.current, &slot.modes.defaultMode);
    EXPECT_EQ(PlayRound("XAXAX"), 0);
}

TEST_F(CustomSlotTest, AWaysGamePaysEachChainOnce)
{
    slot.config.alternativeLineCheck = true;
    slot.effects.lineHitEffect.displayAsPlayback = true;
    slot.lineManager->CreateLinesForWayGame();
    // One line for each choice of three rows on five reels: 3 to the fifth power.
    ASSERT_EQ(slot.lineManager->lines.size(), 243U);
    // Index 140 is 1, 2, 0, 1, 2 in base three, with the first reel as the highest digit. Each
    // path entry is its digit plus 2.
    EXPECT_THAT(slot.lineManager->lines[81 + 54 + 5]->paths, ElementsAre(3, 4, 2, 3, 4));
    for (const Ref<Reel>& reel : slot.reels) {
        std::ranges::fill(reel->symbols,
                          slot.symbolManager->GetSymbol(reel->index < 3 ? "A" : "X"));
    }
    Begin();
    slot.lineManager->SwitchAllLines(true, true, false);
    EXPECT_EQ(slot.gameInfo.roundCost(), 243 * 5);
    // Three rows on each of the first three reels give 27 different chains at 5 each. Nine lines
    // share each chain, so paying by line would give nine times as much.
    EXPECT_EQ(PlayRound("AAAXX"), 3 * 3 * 3 * 5);
}

TEST_F(CustomSlotTest, ASymbolSearchEndsEvenWhenTheStripLacksTheSymbol)
{
    slot.effects.introAnimation = {.introType = SlotEffectManager::IntroEffect::IntroType::Demo,
                                   .duration = 1s};
    slot.effects.transitionIn = {.disableTransition = false, .duration = 1s};
    Begin();
    // Takes the only B off the last reel. The other four still stop on B, which makes a chain of
    // four worth 20 against the stake of 5.
    slot.reels[4]->SwapSymbolAt(4, slot.skin.defaultSymbol);
    slot.SetManipulation(1, "B");
    slot.Play();
    ASSERT_TRUE(RunUntil([&] { return slot.isIdle(); }));
    EXPECT_EQ(slot.gameInfo.roundBalance, 20 - 5);
}

} // namespace
