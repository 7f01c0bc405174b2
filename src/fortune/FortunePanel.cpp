/*
 * Builds the fortune panel's objects and hands the manager references to the parts it changes
 * later, such as the count label, the draw button and the slip's animator. Clicks are bound to the
 * manager's methods here as well. The slip goes on its own canvas and not into the pop-up, so it
 * can still be seen after the panel has closed.
 */
#include "fortune/FortunePanel.h"

#include "engine/animation/Animator.h"
#include "fortune/OmikujiManager.h"

namespace {

void BuildStock(Builder box, OmikujiManager& manager)
{
    const Builder stock = box.Image("Stock", Top(504, 220).Inset(116), Theme::PaperWell);
    stock.Icon("Shrine", Left(200, 200).Inset(14), "Fortune/box");
    const Builder text = stock.Child("Text", Fill({.left = 214, .right = 20}));
    text.Label("Caption", Top(36).Inset(0, 18), "所持おみくじ", Theme::InkText);
    manager.OmikujiCntText =
        text.Label("OmikujiText_5", Across(76).Moved(0, 16), "－", Theme::InkFigure.Sized(60));
    text.Label("Hint", Bottom(64).Inset(0, 16), "引くとSPが回復します\n吉が大きいほど多く回復",
               Theme::InkSmall);
}

void BuildButtons(Builder box, OmikujiManager& manager)
{
    const Place main = Bottom(400, 88).Inset(132);
    const Builder use = box.Button("UseOmikujiBtn", main, "おみくじを引く", Theme::RedButton)
                            .OnClick(manager, &OmikujiManager::omikujiPush);
    manager.UseOmikujiBtn = use;
    manager.useOmikujiLabel = use["Text"];
    // ShowDrawable sets this label's colour and outline itself, so the button's grey must not be
    // laid over them.
    manager.useOmikujiLabel->hasOwnDisabledColour = true;
    // The label is looked up as "Text" until here, so the renaming has to follow those lookups.
    use["Text"]->SetName("ToSoloLabel");
    // Takes the same place as the draw button; OmikujiCount shows one of the two and hides the
    // other.
    manager.NothingOmikujiBtn =
        box.Label("NothingOmikujiBtn", main, "おみくじがありません", Theme::InkFigure.Sized(30))
            .Hidden();

    const Builder row = box.Child("Buttons", Bottom(76).Inset(36)).Row(16);
    row.Button("OmikujiCloseBtn", Centered(200, 76), "閉じる")
        .OnClick(manager, &OmikujiManager::OmikujiDisable);
    manager.ToSoloBtn =
        row.Button("ToSoloBtn", Centered(280, 76), "おみくじ集め", Theme::GreenButton)
            .OnClick(manager, &OmikujiManager::toSololink);
}

void BuildSlip(Builder canvas, OmikujiManager& manager)
{
    const Builder card = canvas.WorldSpace("Omikuji_Card", {0, 100});
    card.Sprite("Rays", "Fortune/rays").Hidden();
    manager.omikujiImg = card.Sprite("omikuji_img").Scaled(0);
    manager.omikujiCard = card.Add<Animator>("Fortune/Card");
}

} // namespace

void BuildFortunePanel(Builder canvas, OmikujiManager& manager, Builder slipCanvas)
{
    const Builder box = canvas.Popup("OmikujiPanel", Centered(576, 660)).Hidden();
    manager.OmikujiPanel = box;
    box.Title("Title", Top(360, 72).Inset(30), "おみくじ");
    BuildStock(box, manager);
    manager.spMeter = SpMeter::Build(box, Top(504, 56).Inset(356), "OmikujiSpGauge");
    BuildButtons(box, manager);
    BuildSlip(slipCanvas, manager);
}
