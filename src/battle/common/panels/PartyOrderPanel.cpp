/*
 * Builds the window for swapping rows, with one hidden page for front members and one for rear
 * members. Each page gets a fixed number of hidden entries, kept in its ChangeVanguard::List in
 * the order they are made, so that the panel can reuse them for any answer. A tap on an entry goes
 * to selectMember.
 */
#include "battle/common/panels/ChangeVanguard.h"
#include "battle/common/panels/PanelParts.h"

namespace {

constexpr int kFrontPlaces = 5;
constexpr int kRearPlaces = 15;
// Two columns fill the list exactly: 604 less 64 for the page and 8 for the inset leaves 532,
// which is 262 + 8 + 262.
constexpr Vec2 kCell{262, 162};
constexpr Vec2 kGap{8, 8};
constexpr Margins kPadding{.top = 4, .bottom = 4};
constexpr Place kListArea = Fill({.top = 80});

Place StatRow(int row)
{
    // Row 3 runs from 124 to 150, so four stats fit in a cell of 162.
    return TopRight(104, 26).Inset(14, 46 + 26 * row);
}

Builder BuildEntry(Builder grid, ChangeVanguard& panel, ChangeVanguard::List& list)
{
    const Builder entry =
        grid.Image("Candidate", Centered(kCell.x, kCell.y), Theme::Plate).Hidden();
    entry.Label("PlayerName", Top(34).Inset(14, 8), {}, Theme::Text.Sized(24));
    entry.Image("IconPlayer", BottomLeft(100, 100).Inset(14))
        .Image("Frame", Fill(-2), Theme::Frame);
    PanelParts::Stat(entry, "NumPower", StatRow(0), Theme::Icon::Helmet);
    PanelParts::Stat(entry, "NumOmikuji", StatRow(1), Theme::Icon::Fortune);
    list.entries.push_back(entry);
    // The handler holds the panel by reference, so the panel must outlive its entries.
    return entry.OnClick(panel, [&panel, entry] { panel.selectMember(entry.GetObject()); });
}

Builder BuildPage(Builder window, std::string name, const std::string& row,
                  ChangeVanguard::List& list)
{
    const Builder page = window.Child(std::move(name), Fill({32, 32, 168, 112})).Hidden();
    list.panel = page;
    page.Label("Prompt", Top(38), "交代する" + row + "を選んでください");
    list.costNote = page.Label("UseSP", Top(34).Inset(0, 40), {}, Theme::Caption.Rich());
    page.Image("Well", kListArea, Theme::Well);
    // Covers the same area as the grid, so it is meant to be seen when no entry is.
    list.blankText = page.Label("BlankText", kListArea, "交代できる" + row + "がいません");
    return page;
}

} // namespace

void BuildPartyOrderPanel(Builder parent, ChangeVanguard& panel)
{
    const Builder window =
        PanelParts::Window(parent, "ChangeVanguardPanel", {604, 876}, "前衛後衛交代");
    panel.MainPanel = window;
    panel.spMeter = SpMeter::Build(window, Top(52).Inset(32, 108));

    const Builder frontGrid = BuildPage(window, "FrontPanel", "前衛", panel.front)
                                  .Child("List", kListArea.Inset(4, 0))
                                  .Grid(kCell, kGap, kPadding);
    // Five entries take three rows: 3 * 162 and two gaps of 8 and the padding of 8 make 510,
    // within the 516 that the page has, so this list needs no scrolling.
    for (int i = 0; i < kFrontPlaces; ++i) {
        // Wrapping both stats in one child lets them be shown or hidden together. The rear entries
        // have no such child, so code that handles both lists cannot count on it.
        const Builder buffs = BuildEntry(frontGrid, panel, panel.front).Child("BuffInfo", Fill());
        PanelParts::Stat(buffs, "NumAt", StatRow(2), Theme::Icon::Sword);
        PanelParts::Stat(buffs, "NumDef", StatRow(3), Theme::Icon::Shield);
    }

    const Builder scroll = BuildPage(window, "BackPanel", "後衛", panel.back)
                               .ScrollView("ScrollView", kListArea.Inset(4, 0));
    // Fifteen entries take eight rows, far more than the page can show, hence the scroll view.
    panel.backScroll = scroll;
    const Builder backGrid = scroll["Content"].Grid(kCell, kGap, kPadding);
    for (int i = 0; i < kRearPlaces; ++i) {
        BuildEntry(backGrid, panel, panel.back);
    }

    PanelParts::CloseButton(window, "PartyCloseBtn").OnClick(panel, &ChangeVanguard::panelClose);
    panel.reloadButton = PanelParts::ReloadButton(window, "PartyReloadBtn")
                             .OnClick(panel, &ChangeVanguard::PullList);
}
