/*
 * Builds the deck panel's window and stores its parts in `panel`, whose methods fill and switch
 * them later. The list page and the confirmation page lie in the same place, with the confirmation
 * hidden at first. Deck buttons are not made here: their pair is registered as a template, from
 * which the panel draws as many as the list needs.
 */
#include "battle/common/panels/DeckChange.h"
#include "battle/common/panels/PanelParts.h"
#include "engine/resources/Resources.h"

namespace {

constexpr Place kPage = Fill({.left = 32, .right = 32, .top = 172, .bottom = 116});

void BuildButtonPair(Builder pair)
{
    pair.Placed(Top(112));
    // The page leaves 536 of the window's 600 and the scroll view 520, so two buttons of 250 stand
    // 20 apart in a pair of that width.
    for (const int side : {0, 1}) {
        const Builder button = pair.Button(fmt::format("SelectBtn{}", side),
                                           side == 0 ? Left(250, 112) : Right(250, 112), {},
                                           Theme::PaperButton.Sized(26))
                                   .Hidden();
        // DeckChange::initDeckIndex finds this label and the badge below by name, so the names
        // must match there.
        button["Text"].Placed(Fill({.left = 62, .right = 14}))->SetName("DeckName");
        button.Icon("Icon", Left(40, 40).Inset(18), Theme::Icon::Cards.Tinted(Theme::Indigo));
        button.Badge("NowUsing", TopRight(96, 32).Inset(8, 4), "使用中");
    }
}

void BuildListPage(Builder window, DeckChange& panel)
{
    const Builder page = window.Child("SelectMenuWrapper", kPage);
    panel.SelectMenuWrapper = page;
    panel.mainText = page.Label("MainText", Top(40), "使用するデッキを選んでください");
    page.Image("Well", Fill({.top = 48}), Theme::Well);
    panel.listContent = page.ScrollView("ScrollView", Fill({8, 8, 56, 8}))["Content"].Column(10);
}

Builder BuildDeckName(Builder page, std::string name, double top, std::string caption)
{
    // With a height of 72 the slips run from 52 to 124 and from 172 to 244; the arrow fits between
    // them at 128 to 168, and the note follows at 256.
    const Builder slip = page.Image(name + "Slip", Top(460, 72).Inset(top), Theme::Card);
    slip.Label("Caption", Left(90).Inset(12, 0), std::move(caption), Theme::InkSmall);
    return slip.Label(std::move(name), Fill({.left = 104, .right = 20}), {}, Theme::InkButtonText);
}

void BuildConfirmPage(Builder window, DeckChange& panel)
{
    const Builder page = window.Child("ConfirmWrapper", kPage).Hidden();
    panel.ConfirmWrapper = page;
    panel.frameText = page.Label("FrameText", Top(40), "このデッキに変更しますか？");
    panel.BeforeName = BuildDeckName(page, "BeforeName", 52, "変更前");
    page.Icon("Arrow", Top(40, 40).Inset(128), Theme::Icon::Down.Tinted(Theme::Gold));
    panel.AfterName = BuildDeckName(page, "AfterName", 172, "変更後");

    // Both notes can share one place because deckChangeConfirm shows one and hides the other.
    const Place note = Top(60).Inset(0, 256);
    panel.TextInBattle =
        page.Label("TextInBattle", note, "※戦闘中の変更はSPを消費します", Theme::Caption);
    panel.TextPreBattle =
        page.Label("TextPreBattle", note, "※開始前はSPを消費しません", Theme::Caption);
    panel.changeButton =
        page.Button("ChangeBtn", Bottom(320, 84).Inset(12), "変更する", Theme::RedButton)
            .OnClick(panel, &DeckChange::deckChangePerform);
}

} // namespace

void BuildDeckPanel(Builder parent, DeckChange& panel)
{
    // Needed before the first list is opened, as AddButtonPair instantiates the template under
    // this key.
    Resources::RegisterTemplate(DeckChange::kButtonPair, BuildButtonPair);

    const Builder window =
        PanelParts::Window(parent, "DeckChangeWrapper", {600, 720}, "デッキ変更");
    panel.DeckChangeWrapper = window;
    panel.spMeter = SpMeter::Build(window, Top(52).Inset(32, 108));
    BuildListPage(window, panel);
    BuildConfirmPage(window, panel);
    PanelParts::CloseButton(window, "DeckCloseBtn").OnClick(panel, &DeckChange::CloseDeckChange);
    panel.reloadButton = PanelParts::ReloadButton(window, "DeckReloadBtn")
                             .OnClick(panel, &DeckChange::deckDataReload);
}
