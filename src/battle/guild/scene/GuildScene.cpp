/*
 * Assembles the guild battle's scene in two stages. First the canvases, the link, the controller
 * and the screen are created and tied together in one GuildScene; then that frame is passed to
 * each builder in turn, which hangs its part on it. The builders share results through the members
 * of `main` and `screen` rather than through return values, so a later one may depend on what an
 * earlier one has set there.
 */
#include "battle/guild/scene/GuildScene.h"

#include "battle/common/SetArtData.h"
#include "battle/common/scene/HudBuilders.h"
#include "battle/guild/link/BattleDataInsert.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/link/SetSiegeData.h"
#include "battle/guild/link/SetSolderData.h"
#include "battle/guild/scene/FieldBuilder.h"
#include "battle/guild/scene/LinkBuilder.h"
#include "battle/guild/scene/PanelBuilders.h"
#include "battle/guild/scene/ScreenBuilder.h"
#include "battle/guild/scene/SiegeBuilder.h"
#include "battle/guild/screen/ArtAction.h"
#include "battle/guild/screen/AttackActions.h"
#include "battle/guild/screen/Formation.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/SkillAction.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/scene/Scenes.h"

namespace {

/// What is kept of each context, and the formation that follows it.
void AddRecords(const GuildScene& scene)
{
    scene.gameManager.With<SetArtData>().Add<BattleDataInsert>().link = scene.link;
    scene.gameManager.Add<SetSolderData>().mainClass = scene.main;
    // Has to be set before BuildSiege, which copies it into the bars of both castle panels.
    scene.main.siegeData = scene.gameManager.Add<SetSiegeData>();

    auto& formation = scene.gameManager.Add<Formation>();
    formation.main = scene.main;
    formation.LhsBack = scene.root.Child("lhs_back");
    formation.RhsBack = scene.root.Child("rhs_back");
    scene.main.formation = formation;
}

void AddCommands(const GuildScene& scene)
{
    UIBtnObjects& screen = scene.screen;
    screen.AttackManager = scene.canvas.Add<AttackActions>();
    screen.AttackManager->uiObjects = screen;

    auto& skills = scene.canvas.Add<SkillAction>();
    skills.connector = scene.link;
    skills.main = scene.main;
    // One component serves under both names, here as for the arts below.
    screen.skillPanel = screen.skillManager = skills;

    auto& arts = scene.canvas.Add<ArtAction>();
    arts.connector = scene.link;
    screen.artPanel = screen.ArtManager = arts;
}

} // namespace

void BuildGuildBattle(Builder root)
{
    const auto [canvas, field, overlay] = Hud::BuildCanvases(root);
    Builder gameManager = root.Child("GameManager");
    auto& link = root.Child("JsonDataHolder").Add<JsonHolder>();
    auto& main = gameManager.Add<Main>();
    auto& screen = canvas.Add<UIBtnObjects>();
    const GuildScene scene{root, gameManager, canvas, field, overlay, link, main, screen};

    main.uiObjects = screen;
    main.loading = Hud::BuildLoadingCover(root);
    screen.connector = link;
    screen.MainInstance = main;

    // The order counts: BuildSiege reads the `siegeData` set by AddRecords, and BuildPanels
    // dereferences the `NotifyBtn` that BuildScreen makes.
    AddRecords(scene);
    AddCommands(scene);
    BuildScreen(scene);
    BuildField(scene);
    BuildSiege(scene);
    BuildLink(scene);
    BuildPanels(scene);

    // `field` is the frame's `overField`, where BuildScreen has put the node "Combo", so this
    // lookup cannot move above that call.
    link.m_goCombo = field["Combo"];
    link.m_goMessage = screen.MessagePopup;
    link.m_goControlBlock = overlay.Blocker("ControlBlock").Hidden();
    Hud::BuildNotices(overlay, screen);
}

void RegisterGuildBattle()
{
    RegisterFieldTemplates();
    Scenes::RegisterBundled("GVG", BuildGuildBattle);
}
