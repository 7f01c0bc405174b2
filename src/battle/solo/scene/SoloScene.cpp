/*
 * Registers the scene "Solo" and puts it together. BuildSolo first creates the components and
 * links them to one another, then lays out the field, header, commands, pop-ups and endings, with
 * each builder storing its widgets in those components. The order matters: later builders read
 * references that earlier steps have set, and the pop-ups append to button lists that the commands
 * have started. What the battle's end disables and what the retreat's pop-up mutes are kept as two
 * separate lists.
 */
#include "battle/solo/scene/SoloScene.h"

#include "battle/common/field/Cutins.h"
#include "battle/common/panels/MessagePanels.h"
#include "battle/common/scene/FieldBuilders.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/scene/SoloBuilders.h"
#include "battle/solo/screen/SoloBtnReceiver.h"
#include "battle/solo/screen/SoloMain.h"
#include "battle/solo/screen/SoloOmikujiManager.h"
#include "battle/solo/screen/SoloSkillPanel.h"
#include "battle/solo/screen/Watchers.h"
#include "engine/scene/Scenes.h"

namespace {

/// Where the other battles have their art button, which stays empty until the end.
constexpr Place kSkipPlace = BottomRight(160, 112).Inset(18, Hud::kUtilityHeight + 32);

// The two badges start hidden, and SoloBtnReceiver::ShowBadges decides from the context whether
// they show.
void BuildHeader(Builder canvas, SoloBtnReceiver& screen)
{
    const Builder header = Hud::BuildHeader(canvas, screen);
    // Muted behind the retreat's pop-up but left out of battleButtons, so the way home still works
    // once the battle is over.
    screen.mutedInRetreat.push_back(header["HomeButton"]);
    header.Icon("Mark", TopRight(44, 44).Inset(14), Theme::Icon::Flag.Tinted(Theme::Gold));
    screen.stageName =
        header.Label("StageName", Top(300, 52).Inset(80), "", Theme::Heading.Sized(38));
    const Builder exp = header.Badge("exp_wrapper", TopLeft(150, 36).Inset(12, 88)).Hidden();
    screen.expWrapper = exp;
    screen.expNum = exp["Text"];
    screen.gvgOpen =
        header.Badge("gvg_open", TopRight(150, 36).Inset(12, 88), "合戦開催中").Hidden();

    auto& timer = header.Add<TimerManager>();
    // Copied from the screen, so the link must have been set there before the header is built.
    timer.jsonHolder = screen.SoloConnector;
    timer.battleTimer = screen.battleTimeCount;
}

void BuildCommands(const Hud::Canvases& canvases, SoloBtnReceiver& screen)
{
    const Builder area = Hud::BuildCommandArea(canvases.screen, screen);
    // Moves FrontBtns and RearBtns, so both rows must exist by now.
    screen.MakeRoomForTheResult(false);
    screen.SetChatLabel("敵に付いた数字は、動き出すまでの手数です。");
    screen.hpMeter.groupsDigits = false;
    screen.attackPower.groupsDigits = screen.defensePower.groupsDigits = false;

    const Builder row = Hud::BuildUtilityRow(area, "BottomArea");
    // Assigns the whole list and drops whatever it held. Additions, such as the fallen party's
    // recovery and the retreat's confirm button, have to come after this.
    screen.battleButtons = {
        Hud::UtilityButton(row, "BattleLogBtn", Theme::Icon::Log, "履歴")
            .OnClick(screen, &SoloBtnReceiver::BattleLogOpen),
        Hud::UtilityButton(row, "SpRecoverOpenBtn", Theme::Icon::Fortune, "SP回復")
            .OnClick(screen.fortunes, &SoloOmikujiManager::SpRecoverOpen),
        Hud::UtilityButton(row, "RetreatBtn", Theme::Icon::Flag, "撤退")
            .OnClick(screen, &SoloBtnReceiver::Retreat),
        area["HpRefill"]["HpRefillBtn"]};

    // Kept out of battleButtons on purpose of the end's rules: CloseCommands leaves it usable,
    // while the retreat's pop-up still mutes it.
    screen.ReloadBtn = Hud::UtilityButton(row, "ReloadBtn", Theme::Icon::Reload, "更新")
                           .OnClick(screen, &SoloBtnReceiver::setReload);

    const Builder fallen =
        Hud::BuildRecovery(area, "HpRefillDead", "味方が総崩れです。HPを回復して立て直しましょう");
    screen.HpRefillDead = fallen;
    screen.battleButtons.push_back(
        fallen["HpRefillDeadBtn"].OnClick(screen, &SoloBtnReceiver::ownRecover));
    // ownRecover hands over the whole list, so pressing one button rests the other as well.
    screen.recoveryButtons = {area["HpRefill"]["HpRefillBtn"], fallen["HpRefillDeadBtn"]};
    Hud::BuildSkillPanel(area, Hud::BuildPopupRoot(canvases.overlay, screen), screen);
    // Its own opener too, so that none of the row looks live behind it.
    for (const char* name : {"BattleLogBtn", "SpRecoverOpenBtn", "RetreatBtn"}) {
        screen.mutedInRetreat.push_back(row[name]);
    }
    screen.mutedInRetreat.push_back(screen.ReloadBtn);
    // A fallen player's recovery stands where the commands stood.
    screen.mutedInRetreat.insert(screen.mutedInRetreat.end(), screen.recoveryButtons.begin(),
                                 screen.recoveryButtons.end());
    screen.mutedInRetreat.push_back(area["CList"]["Foot"]["SkillListCloseBtn"]);
}

void BuildPopups(Builder overlay, SoloBtnReceiver& screen, SoloJsonHolder& link)
{
    // A copy, so the speed and the polling interval set here do not touch the shared log rules.
    SlidingList::Rules rules = SlidingList::kLog;
    rules.speed = 600;
    rules.pollInterval = 3s;
    // The bound call holds a plain pointer to the link, which therefore has to live as long as the
    // log does.
    screen.BattleLogArea =
        BuildSlidingLog(overlay, std::bind_front(&SoloJsonHolder::GetSituation, &link), rules)
            .GetObject();
    // Comes after BuildCommands, because it appends its confirm button to battleButtons.
    SoloScene::BuildRetreatPopup(overlay, screen);
    SoloScene::BuildFortunes(overlay, screen);
}

void BuildSolo(Builder root)
{
    const Hud::Canvases canvases = Hud::BuildCanvases(root);
    const Builder gameManager = root.Child("GameManager");
    const Builder uiManager = root.Child("UIManager");
    auto& main = gameManager.Add<SoloMain>();
    auto& link = root.Child("JsonDataHolder").Add<SoloJsonHolder>();
    auto& screen = uiManager.Add<SoloBtnReceiver>();
    auto& skills = uiManager.Add<SoloSkillPanel>(link);
    auto& ending = gameManager.Add<AfterSoloFinished>();
    // One link serves all three holders. These references are set before the layout starts, since
    // BuildHeader reads SoloConnector and BuildCommands reads fortunes while they run.
    main.AllData = screen.SoloConnector = ending.jsonHolder = link;
    // The link and the main class also point back at the screen and at each other, so an answer
    // can reach the display from either side.
    main.uiManager = link.uiManager = screen;
    link.MainClass = main;
    screen.skillPanel = skills;
    screen.fortunes = uiManager.Add<SoloOmikujiManager>();
    screen.fortunes->Connector = link;
    main.loading = Hud::BuildLoadingCover(root);

    main.DeadPac = canvases.field.Image("DeadPac", Fill(), Theme::Veil).Hidden();
    const Builder fallen =
        canvases.field.Image("DeadUIWrapper", Top(300, 56).Inset(12), Theme::Plate).Hidden();
    fallen.Label("Text", Fill(12, 6), "味方総崩れ", Theme::Caption.Sized(30));
    screen.DeadUIWrapper = fallen;
    Hud::BuildStatusSwitch(canvases.field).OnClick(screen, &SoloBtnReceiver::switchStatusScreen);
    // Made before the field, because BuildField gets it as the parent for its status parts;
    // switchStatusScreen toggles it as a whole.
    const Builder status = canvases.field.Child("status_screen", Fill()).Hidden();
    screen.StatusScreen = status;
    Hud::BuildCombo(canvases.field, screen, Hud::Side::Own);
    BuildHeader(canvases.screen, screen);
    BuildCommands(canvases, screen);

    ending.turnCount = SoloScene::BuildField(root, status, main.formation);
    ending.angryMode = SoloScene::BuildRage(root, link);
    Field::BuildCutins(root, skills);
    skills.cutin = root["CutinCanvas"]["cutin_wrapper"];
    // Reaches through the cut-in reference, so the assignment above must come first. The handler
    // keeps a reference to the skill panel, which lives on the UIManager object.
    skills.cutin->skillStarter = [&skills] { skills.CutinEnd(); };

    BuildPopups(canvases.overlay, screen, link);
    SoloScene::BuildEndings(canvases.overlay, main, ending);
    // Hidden at first, and from then on SoloBtnReceiver::OnUpdate sets its visibility on every
    // frame, so switching it elsewhere would not last. MakeRoomForTheResult shifts the command
    // rows to free this place.
    screen.SkipBtn = canvases.overlay.Button("SkipBtn", kSkipPlace, "結果へ", Theme::GoldButton)
                         .OnClick(link, [] { SoloJsonHolder::MoveToResult(); })
                         .Hidden();
    Hud::BuildNotices(canvases.overlay, screen);
    // SoloMain::Initialize lifts it together with the loading cover, half a second after the first
    // drawing.
    screen.tapGuard = canvases.overlay.Blocker("tapGuard");
}

} // namespace

// Hands BuildSolo over without calling it, so no object of the scene is made here.
void RegisterSolo()
{
    SoloScene::RegisterUnits();
    Scenes::RegisterBundled("Solo", BuildSolo);
}
