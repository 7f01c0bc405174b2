/*
 * Builds the area that shows the players' details over the battle, and the single panel that
 * describes one player. BuildInfoArea creates the hidden area, connects its manager to the
 * controller and the HUD, and leaves an empty container for panels. BuildInfoPanel lays out a
 * panel on a given root and hands the parts to its InfoPanel component, which starts with empty
 * texts.
 */
#include "campaign/room/BehaviourController.h"
#include "campaign/scene/HudKit.h"
#include "campaign/scene/ScreenPanels.h"
#include "campaign/screen/InfoPanel.h"
#include "campaign/screen/InfoPanelManager.h"
#include "campaign/screen/MainUI.h"

namespace SingleCampaign {

namespace {

constexpr TextStyle kValue = Theme::Text.Sized(22).Aligned(Align::Right);

/// A caption at the left of a line, with its value as the child "Text".
Builder BuildLine(Builder panel, std::string caption, const Place& place)
{
    // The caption is copied for the child's name and moved only in the next statement; in the
    // reverse order the name would come from a moved-from string.
    const Builder line = panel.Child(caption, place);
    line.Label("Caption", Left(36), std::move(caption), Theme::Caption.Sized(20));
    line.Label("Text", Fill({.left = 38}), "", kValue);
    return line;
}

/// The value, its change and the change's badge, which is large enough to read on a small
/// screen.
InfoPanel::Strength BuildStrength(Builder panel, std::string caption, double x)
{
    // Of the 196 across, the caption takes 28, the value 28 to 88, the percentage 96 to 150 and
    // the badge 152 to 196.
    constexpr double kBadgeSide = 44;
    constexpr double kPercentWidth = 54;
    const Builder line = panel.Child(caption, TopLeft(196, 34).Moved(x, -94));
    line.Label("Caption", Left(28), std::move(caption), Theme::Caption.Sized(20));
    return {.value = line.Label(
                "Text", Fill({.left = 28, .right = kBadgeSide + kPercentWidth + 10}), "", kValue),
            .percent = line.Label("Percent", Right(kPercentWidth, 30).Moved(-kBadgeSide - 2, 0), "",
                                  Theme::Small),
            .icon = line.Icon("Icon", Right(kBadgeSide, kBadgeSide))};
}

} // namespace

void BuildInfoArea(const ScreenWiring& screen)
{
    const Builder area = screen.canvas.Child("InfoPanel", Fill({.top = kHeaderHeight})).Hidden();
    auto& manager = area.Add<InfoPanelManager>();
    // Made before the container, so that it lies behind the panels and a tap beside them closes
    // the area.
    area.Blocker("InfoBackground", Theme::Veil).OnClick(manager, &InfoPanelManager::Close);
    manager.PlayerInfoes = area.Child("PlayerInfoes", TopLeft(500, 0));
    manager.BehaviourController = screen.controller;
    // The wiring is const, but its hud refers to a view held elsewhere, which is what gets
    // changed.
    screen.hud.InfoPanel = area;
}

void BuildInfoPanel(Builder root)
{
    root.Placed(TopLeft(484, 140));
    // The plate alone lets the battle show through, and its numbers with it.
    root.Image("Ground", Fill(2), Theme::Rounded.Tinted(Theme::Ink));
    root.Image("Back", Fill(), Theme::Plate);
    auto& panel = root.Add<InfoPanel>();
    panel.JobImage = root.Icon("Job", BottomLeft(170, 170).Moved(-34, -6));
    panel.NameText = root.Label("Name", TopLeft(270, 40).Moved(100, -10), "",
                                Theme::Text.Sized(28).Aligned(Align::Left));
    // Fills the vector from left to right; with a side of 46 the two icons are 2 apart.
    for (const int x : {-58, -10}) {
        panel.ZenryokuKaihouIcon.push_back(root.Icon("Card", TopRight(46, 46).Moved(x, -8)));
    }

    panel.HpText = BuildLine(root, "HP", TopLeft(200, 34).Moved(96, -56))["Text"];
    // The SP line and the CPU label share this place, so only one of them can be read at a time.
    // Neither is hidden here.
    const Place spPlace = TopRight(150, 34).Moved(-16, -56);
    const Builder sp = BuildLine(root, "SP", spPlace);
    panel.SpContainer = sp;
    panel.SpText = sp["Text"];
    panel.CpuLabelContainer = root.Label("CPU", spPlace, "CPU", kValue.Colored(Theme::Sky));
    // The first block ends at 86 + 196 = 282 and the second at 480, just inside the panel's 484.
    panel.attack = BuildStrength(root, "攻", 86);
    panel.defence = BuildStrength(root, "防", 284);
}

} // namespace SingleCampaign
