/*
 * Builds the board's window and the state graph that drives it. Buttons do not call the board:
 * they send named events to the graph, whose states run the steps and send back the outcome. The
 * board is given references to the labels, list roots and buttons that it fills or rests later.
 */
#include "battle/common/panels/PanelParts.h"
#include "battle/guild/panels/PVN_WinConditionBoard.h"
#include "battle/guild/panels/PVN_WinConditionBoardAction.h"
#include "battle/guild/scene/PanelBuilders.h"
#include "engine/graph/StateGraph.h"

namespace {

// Shared by the fact rows and the list sheets, so their edges line up. It leaves 72 of the
// window's 592.
constexpr float kWidth = 520;

// "no" and "cancel" both lead back through Startup, which hides the confirmation before Idle
// listens again. The names must match those sent by the buttons and by RequestEnd, or an event
// finds no way on. Claiming the win goes straight to its request, while retiring asks first.
void DeclareGraph(StateGraph& graph)
{
    using namespace PVN_WinConditionBoardAction;
    graph.State("Startup").Do<Startup>().Then("Idle");
    graph.State("Idle").On("ask", "RetireCheck").On("claim", "RequestWin").On("close", "Close");
    graph.State("RetireCheck").Do<RetireCheckIn>().On("yes", "RequestRetire").On("no", "Startup");
    graph.State("RequestRetire").Do<RequestRetire>().On("retire", "Close").On("cancel", "Startup");
    graph.State("RequestWin").Do<RequestWin>().On("win", "Close").On("cancel", "Startup");
    graph.State("Close").Do<Close>();
}

// Serves as the template for a condition. ShowLines looks for a label below the line, so the text
// must remain one.
void BuildLine(Builder line)
{
    line.Placed(Top(40));
    line.Label("Text", Fill(20, 0), {}, Theme::InkText.Aligned(Align::Left));
    line.Image("Rule", Bottom(1).Inset(12, 0), Theme::Ink.WithAlpha(0.15));
}

// Returns the value's label, not the row, so that the board can set the text.
Builder BuildFact(Builder window, std::string name, std::string caption, double top)
{
    const Builder row = window.Image(name + "Row", Top(kWidth, 48).Inset(top), Theme::Plate);
    row.Label("Caption", Left(130).Inset(16, 0), std::move(caption),
              Theme::Caption.Aligned(Align::Left));
    return row.Label(std::move(name), Fill({.left = 150, .right = 16}), {},
                     Theme::Text.Aligned(Align::Right));
}

// The ribbon begins at `top` and the sheet 26 lower, so the 56 high ribbon overlaps the sheet by
// 30. For `top` 222 the sheet runs from 248 to 454, which leaves 14 before the next list at 468.
Builder BuildList(Builder window, std::string name, std::string heading, double top)
{
    const Builder sheet =
        window.Image(name + "Sheet", Top(kWidth, 206).Inset(top + 26), Theme::Card);
    const Builder title = window.Image(name + "Title", Top(260, 56).Inset(top), Theme::Ribbon);
    title.Label("Text", Fill(30, 6), std::move(heading), Theme::ButtonText.Sized(28));
    // Returns the scrolled column, which ShowLines empties and refills. Anything else placed in it
    // would be destroyed there.
    return sheet.ScrollView(std::move(name), Fill({8, 8, 34, 10}))["Content"].Column();
}

Builder BuildRetireCheck(Builder window, StateGraph& graph, PVN_WinConditionBoard& board)
{
    const Builder box = window.Popup("RetireCheck", Centered(520, 320)).Hidden();
    box.Label("Question", Fill({36, 36, 36, 120}), "撤退すると敗北になります。\nよろしいですか？",
              Theme::InkMessage.Sized(28));
    const Builder row = box.Child("Buttons", Bottom(72).Inset(32)).Row(24);
    // These two join the board's buttons because the confirmation stays up during the request to
    // retire and must rest with the others.
    board.buttons.push_back(row.Button("RetireCancelBtn", Centered(200, 72), "いいえ")
                                .OnClick(graph, graph.Sender("no")));
    board.buttons.push_back(row.Button("RetireYesBtn", Centered(200, 72), "はい", Theme::RedButton)
                                .OnClick(graph, graph.Sender("yes")));
    return box;
}

} // namespace

PVN_WinConditionBoard& BuildConditionBoard(Builder parent, const Ref<IGuildPanelLink>& link)
{
    const Builder window = PanelParts::Window(parent, "WinConditionBoard", {592, 940}, "勝敗条件");
    auto& board = window.Add<PVN_WinConditionBoard>();
    auto& graph = window.Add<StateGraph>();
    // The graph is declared before the buttons that send it events are built.
    DeclareGraph(graph);

    board.m_jsonHolder = link;
    board.m_prefContitionText = BuildLine;
    board.m_txtTime = BuildFact(window, "LimitTime", "制限時間", 108);
    board.m_txtPosition = BuildFact(window, "PartySequence", "配置", 162);
    board.m_goWinRoot = BuildList(window, "WinList", "勝利条件", 222);
    board.m_goLoseRoot = BuildList(window, "LoseList", "敗北条件", 468);

    const Builder row = window.Child("Requests", Bottom(84).Inset(126)).Row(20);
    board.buttons.push_back(
        row.Button("RetireBtn", Centered(250, 84), "撤退する", Theme::BlackButton)
            .OnClick(graph, graph.Sender("ask")));
    board.buttons.push_back(
        row.Button("RetireWinBtn", Centered(250, 84), "勝利を宣言", Theme::RedButton)
            .OnClick(graph, graph.Sender("claim")));
    board.buttons.push_back(
        PanelParts::CloseButton(window, "BoardCloseBtn").OnClick(graph, graph.Sender("close")));
    board.m_goRetireCheck = BuildRetireCheck(window, graph, board);
    return board;
}
