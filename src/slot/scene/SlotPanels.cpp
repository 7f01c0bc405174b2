/*
 * Builds the windows over the machine and ties their buttons to the controller and the state
 * graph. The components are stored in the controller, and the popups start hidden. The menu raises
 * events that BuildSlotPanels wires to the windows; "help" and "panel" take the graph out of its
 * idle state and "close" brings it back. The row and page builders are stored as templates rather
 * than run here.
 */
#include "slot/scene/SlotBuilders.h"
#include "slot/screen/OddsTable.h"
#include "slot/screen/SlotDialogs.h"
#include "slot/screen/SlotHeaderMenu.h"
#include "slot/screen/SlotInfoRoot.h"

namespace {

// Both a page's width and the pager's pitch, so that one step moves by one page. It is also the
// width left in the 580 wide help panel after margins of 30 on either side.
constexpr float kPageWidth = 520;

void BuildOddsRow(Builder row)
{
    row.Placed(Top(92)).Image("Slip", Fill(), Theme::Card);
    auto& banner = row.Add<OddsSubBanner>();
    for (int i = 0; i < VarothSlotController::kReelCount; ++i) {
        // The icons start at 10, 88 and 166; the last ends at 246, ten short of the medal.
        banner.m_imgArr.push_back(row.Icon("Symbol", Left(80, 80).Moved(10 + 78 * i, 0)));
    }
    banner.m_imgMedal = row.Icon("Medal", Left(40, 40).Moved(256, 0));
    banner.m_txtMedalNum = row.Label("MedalNum", Left(108, 50).Moved(298, 0), "", Theme::InkFigure);
    banner.m_imgItem = row.Icon("Item", Left(40, 40).Moved(410, 0));
    banner.m_txtChangeItemNum =
        row.Label("ItemNum", Left(60, 50).Moved(452, 0), "", Theme::InkFigure);
}

Builder BuildOdds(Builder canvas, VarothSlotController& controller, StateGraph& graph)
{
    Builder box = canvas.Popup("OddsPanel", Centered(590, 850)).Hidden();
    box.Title("Title", Top(360, 72).Inset(28), "配当表");
    controller.m_oddsTable = box.Add<OddsTable>();
    controller.m_oddsTable->m_prefBanner = BuildOddsRow;
    controller.m_oddsTable->m_goContents =
        box.ScrollView("List", Fill({30, 30, 116, 120}))["Content"].Column(8);
    // The handle box is local, so the handler keeps a copy, while the graph is held by reference
    // and has to outlive the button. "close" leads the graph from "Panel" back to "Ready".
    box.Button("OddsClose", Bottom(240, 72).Inset(32), "閉じる").OnClick(graph, [box, &graph] {
        box->SetActive(false);
        graph.Send("close");
    });
    return box;
}

void BuildHelpPage(Builder sheet)
{
    sheet.Placed(Left(kPageWidth));
    auto& page = sheet.Add<SlotInfoPage>();
    Builder title = sheet.Title("Title", Top(480, 72), "");
    // The brush frays out to the right, where writing would be lost in its streaks.
    title["Text"].Placed(Fill({.left = 50, .right = 110, .top = 10, .bottom = 10}));
    page.m_txtTitle = title;
    page.m_imgInfo = sheet.Icon("Picture", Top(480, 240).Moved(0, -88));
    // The picture ends at 88 + 240 = 328, so the text starts 20 below it.
    page.m_txtBody = sheet.Label("Body", Fill({24, 24, 348, 0}), "", Theme::InkParagraph.Sized(26));
}

void BuildHelp(Builder canvas, VarothSlotController& controller)
{
    // The component sits on an object of its own, so hiding the panel it controls doesn't switch
    // the component off too. The dialogs are built the same way.
    auto& help = canvas.Child("SlotInfo").Add<SlotInfoRoot>();
    controller.m_slotInfo = help;
    Builder box = canvas.Popup("HelpPanel", Centered(580, 740)).Hidden();
    Builder pages = box.ScrollView("HelpPages", Fill({30, 30, 32, 120}), Axis::Horizontal);
    auto& pager = pages.Add<SlotInfoAdjuster>();
    pager.scrollView = pages;
    pager.m_fPitch = kPageWidth;
    pager.scrollView->dragEnded.Wire(pager, &SlotInfoAdjuster::OnEndDrag);

    help.m_goDispRoot = box;
    help.m_goContentsRoot = pages["Content"].Row();
    help.m_goTmplInfoPage = BuildHelpPage;
    help.m_strPath = "client_files/slot/texture/help";
    help.m_adjuster = pager;
    help.m_btnLeft =
        box.IconButton("HelpPrevious", BottomLeft(76, 76).Inset(40, 30), Theme::Icon::Left);
    help.m_btnRight =
        box.IconButton("HelpNext", BottomRight(76, 76).Inset(40, 30), Theme::Icon::Right);
    box.Button("HelpClose", Bottom(240, 72).Inset(32), "閉じる")
        .OnClick(help, &SlotInfoRoot::OnClickClose);
}

void BuildDialogs(Builder canvas, VarothSlotController& controller)
{
    auto& check = canvas.Child("CheckWindow").Add<SlotCheckWindow>();
    controller.m_checkWindow = check;
    Builder question = canvas.Popup("CheckPanel", Centered(540, 360)).Hidden();
    check.m_goDispRoot = question;
    check.m_txtMessage =
        question.Label("CheckMessage", Fill({32, 32, 36, 120}), "", Theme::InkMessage.Sized(30));
    Builder answers = question.Child("Answers", Bottom(72).Inset(36)).Row(24);
    answers.Button("CheckNo", Centered(210, 72), "いいえ")
        .OnClick(check, &SlotCheckWindow::OnClickNo);
    answers.Button("CheckYes", Centered(210, 72), "はい", Theme::RedButton)
        .OnClick(check, &SlotCheckWindow::OnClickYes);

    auto& error = canvas.Child("ShowError").Add<SlotShowError>();
    controller.m_showError = error;
    Builder refusal = canvas.Popup("ErrorPanel", Centered(560, 420)).Hidden();
    error.m_goDispRoot = refusal;
    error.m_txtTitle = refusal.Title("ErrorTitle", Top(420, 72).Inset(28), "");
    error.m_txtBody = refusal.Label("ErrorBody", Fill({32, 32, 112, 116}), "", Theme::InkMessage);
    refusal.Button("ErrorClose", Bottom(240, 72).Inset(32), "閉じる")
        .OnClick(error, &SlotShowError::OnClickClose);
}

SlotHeaderMenu& BuildMenu(Builder canvas)
{
    // Hangs 4 below the header, which is 80 high.
    Builder corner = canvas.Child("HeaderMenu", TopRight(0, 0).Moved(0, -84));
    auto& menu = corner.Add<SlotHeaderMenu>();
    // Set before the panel is built, which reads it: a panel 270 wide pushed 280 to the right lies
    // wholly outside the screen's edge.
    menu.CLOSE_POS = 280;
    Builder panel = corner.Panel("MenuPanel", TopRight(270, 300).Moved(menu.CLOSE_POS, 0))
                        .Column(10, Margins::Of(28, 32));
    menu.m_goDispRoot = panel;
    // Takes the event by reference, since the handlers are wired to it only later in
    // BuildSlotPanels and a copy would miss them. The event has to be a member of menu, to live as
    // long as the button.
    const auto entry = [&](const char* name, const char* caption, const Event<>& event) {
        menu.m_btnEntries.push_back(
            panel.Button(name, Top(210, 72), caption).OnClick(menu, [&menu, &event] {
                menu.OnClickEntry(event);
            }));
    };
    entry("MenuHelp", "遊び方", menu.OnHelp);
    entry("MenuOdds", "配当表", menu.OnOddsTable);
    entry("MenuExit", "終了", menu.OnExit);
    menu.m_btnOpener =
        canvas.IconButton("MenuOpener", TopRight(68, 68).Inset(10, 6), Theme::Icon::Menu)
            .OnClick(menu, &SlotHeaderMenu::OnClickOpener);
    return menu;
}

} // namespace

void BuildSlotPanels(Builder canvas, VarothSlotController& controller, StateGraph& graph)
{
    SlotHeaderMenu& menu = BuildMenu(canvas);
    controller.m_headerMenu = menu;
    const Builder odds = BuildOdds(canvas, controller, graph);
    BuildHelp(canvas, controller);

    // Later children lie on top, so the cover blocks the menu, the odds and the help, while the
    // dialogs built after it can still be answered.
    Builder cover = canvas.Image("LoadingWait", Fill(), Theme::Waves).Tiled().Blocking();
    cover.Spinner("Spinner");
    controller.m_goLoadingWait = cover;
    BuildDialogs(canvas, controller);

    for (Event<>* entry : {&menu.OnHelp, &menu.OnOddsTable, &menu.OnExit}) {
        entry->Wire(menu, &SlotHeaderMenu::Close);
    }
    menu.OnHelp.Wire(graph, graph.Sender("help"));
    menu.OnOddsTable.Wire(graph, [odds] { odds->SetActive(true); });
    menu.OnExit.Wire(controller, &VarothSlotController::OnClickFinish);
    // The odds table and the exit question share one state, which locks the scene while either is
    // open. The table's own button sends "close"; for the question the No answer does.
    menu.OnOddsTable.Wire(graph, graph.Sender("panel"));
    menu.OnExit.Wire(graph, graph.Sender("panel"));
    controller.m_checkWindow->OnNo.Wire(graph, graph.Sender("close"));
}
