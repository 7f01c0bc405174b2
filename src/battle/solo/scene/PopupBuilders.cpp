/*
 * Builds the solo battle's pop-ups on the overlay: the question before a retreat, the fortune
 * slips that restore SP, and the pictures of victory and defeat. Local helpers make the shared
 * frames; the three SoloScene functions fill them and store the finished widgets in the screen,
 * the fortune manager, SoloMain and the watcher, through which they are reached later. Sheets,
 * doors and endings start hidden. The screen must already hold its fortune manager and its list of
 * battle buttons when these functions run.
 */
#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/scene/SoloBuilders.h"
#include "battle/solo/screen/SoloBtnReceiver.h"
#include "battle/solo/screen/SoloMain.h"
#include "battle/solo/screen/SoloOmikujiManager.h"
#include "battle/solo/screen/Watchers.h"

namespace {

constexpr char kFlourishes[] = "Solo/Flourishes";
constexpr Place kCancel = BottomLeft(200, 76).Inset(38, 34);
constexpr Place kConfirm = BottomRight(260, 76).Inset(38, 34);
// Room, doors and frame share this place, so they line up. Its 400 units of width are the two door
// leaves of 200 side by side.
constexpr Place kDoorway = Centered(400, 340).Moved(0, -10);
constexpr Vec2 kSheetSize{560, 460};
constexpr Vec2 kSlipSize{500, 290};
constexpr Vec2 kSlipPlace{0, 140};

// Gives a hidden sheet with its title and text. The text ends at 108 + 80 = 188, so rows that
// callers add must start below that; the first one stands at 204.
Builder Sheet(Builder overlay, std::string name, std::string title, std::string text)
{
    const Builder sheet =
        overlay.Popup(std::move(name), Centered(kSheetSize.x, kSheetSize.y)).Hidden();
    sheet.Title("Title", Top(340, 64).Inset(30), std::move(title));
    sheet.Label("Text", Top(490, 80).Inset(108), std::move(text), Theme::InkMessage.Sized(24));
    return sheet;
}

/// A caption and its value; gives the value.
Builder Fact(Builder sheet, float top, std::string name, std::string caption)
{
    const Builder row = sheet.Image(name + "_row", Top(440, 52).Inset(top), Theme::PaperWell);
    row.Label("Caption", Left(200, 44).Inset(18), std::move(caption),
              Theme::InkText.Aligned(Align::Left));
    // The name is moved away only here, because the row above still needed it for its own name.
    // The value stays blank until someone sets its text.
    return row.Label(std::move(name), Right(190, 44).Inset(18), "",
                     Theme::InkText.Aligned(Align::Right));
}

// Gives the hidden root and not the stage; callers reach the stage by its name and put their
// pictures there.
Builder Ending(Builder overlay, std::string name, std::string music)
{
    const Builder ending = overlay.Child(std::move(name), Fill()).Hidden();
    ending.Image("Veil", Fill(), Theme::Veil);
    ending.Child("Stage", Vec2{0, 60});
    return ending.With<SoloSoundConductor>(SoloSoundConductor::SoundType::BGM, std::move(music));
}

// With hands the builder back, so the caller gets the door itself, with its animator starting in
// the shut state.
Builder Door(Builder stage, std::string name, const std::string& picture)
{
    const Builder door = stage.Child(std::move(name), kDoorway).Masked().Hidden();
    door.Image("LeftLeaf", Left(200, 340), picture);
    // One picture serves both leaves. Mirrored about its own middle, this one keeps covering 200
    // to 400 of the doorway; mirrored about its right edge it would land on 400 to 600.
    door.Image("RightLeaf", Right(200, 340).Pivoted(Align::Center), picture).Scaled({-1, 1});
    return door.With<Animator>(kFlourishes, "shut");
}

} // namespace

void SoloScene::BuildRetreatPopup(Builder overlay, SoloBtnReceiver& screen)
{
    const Builder sheet =
        Sheet(overlay, "RetreatPopUp", "撤退", "撤退すると敗北になります。\nよろしいですか？");
    screen.RetreatPopUp = sheet;
    // Both values are written by SoloBtnReceiver::Retreat just before it opens the sheet.
    screen.assistCount = Fact(sheet, 204, "text_assist2", "援軍");
    screen.retreatedCount = Fact(sheet, 266, "num_retreated", "退却中");
    sheet.Button("RetreatCloseBtn", kCancel, "戻る")
        .OnClick(screen, &SoloBtnReceiver::RetreatClose);
    screen.RetreatConfirmBtn =
        sheet.Button("RetreatConfirmBtn", kConfirm, "撤退する", Theme::RedButton)
            .OnClick(screen, &SoloBtnReceiver::RetreatConfirm);
    // Appended to the list that BuildCommands assigns as a whole, so this has to run after it;
    // otherwise the button would drop out of what the battle's end disables.
    screen.battleButtons.push_back(screen.RetreatConfirmBtn);
}

void SoloScene::BuildFortunes(Builder overlay, SoloBtnReceiver& screen)
{
    // Dereferenced at once, so BuildSolo sets the manager before it builds the pop-ups.
    SoloOmikujiManager& fortunes = *screen.fortunes;
    const Builder sheet = Sheet(overlay, "SpRecoverPopup", "SP回復",
                                "おみくじを引くと、\n運勢に応じてSPが回復します。");
    fortunes.SpRecoverPopup = sheet;
    fortunes.tickets = Fact(sheet, 204, "num_of_solo_tickets", "おみくじ");

    const Builder track = sheet.Image("Track", Top(440, 40).Inset(274), Theme::GaugeTrack);
    // Leaves 4 units of track on each side, (440 - 432) / 2, and is pivoted on the left so that
    // the left end stays put when the fill changes its length.
    fortunes.spMeter.gauge = track.Image("omikuji_sp_gauge", Centered(432, 32).Pivoted(Align::Left),
                                         Theme::GaugeFill.Tinted(Theme::Sky));
    fortunes.spMeter.numerator =
        track.Label("now_sp", Left(206, 40), "", Theme::Text.Aligned(Align::Right));
    // The current value is aligned right and the maximum left, so both numbers keep close to the
    // slash however many digits they have.
    track.Label("Slash", Centered(20, 40), "/");
    fortunes.spMeter.denominator =
        track.Label("max_sp", Right(206, 40), "", Theme::Text.Aligned(Align::Left));

    sheet.Button("SpRecoverCloseBtn", kCancel, "閉じる")
        .OnClick(fortunes, &SoloOmikujiManager::SpRecoverClose);
    const Builder recover = sheet.Button("SpRecoverBtn", kConfirm, "引く", Theme::RedButton)
                                .OnClick(fortunes, &SoloOmikujiManager::SpRecoverExecute);
    fortunes.SpRecoverBtn = recover;
    fortunes.spRecoverLabel = recover["Text"];
    fortunes.spRecoverLabel->hasOwnDisabledColour = true;
    // Takes the very place of the draw button, so the two would overlap if both were shown.
    fortunes.SpRecoverNothing =
        sheet.Label("SpRecoverNothing", kConfirm, "おみくじがありません", Theme::InkSmall.Sized(24))
            .Hidden();

    // Hangs on the overlay and not on the sheet, so closing the sheet does not hide the slip with
    // it.
    const Builder card = overlay.Child("Omikuji_Card", kSlipPlace);
    fortunes.omikujiImg = card.Icon("omikuji_img", Centered(kSlipSize.x, kSlipSize.y)).Hidden();
    fortunes.omikujiCard = card.Add<Animator>(kFlourishes);
    // The other place is reckoned from the centres: half the sheet, 230, plus half the slip, 145,
    // plus a gap of 8 gives 383. It follows when either size changes.
    fortunes.slipPlace = kSlipPlace;
    // Over the pop-up it would hide the title: it stands just above it.
    fortunes.slipPlaceOverPopup = {0, (kSheetSize.y + kSlipSize.y) / 2 + 8};
}

void SoloScene::BuildEndings(Builder overlay, SoloMain& main, AfterSoloFinished& watcher)
{
    const Builder win = Ending(overlay, "winHako", "solo_bgm_win");
    const Builder stage = win["Stage"];
    stage.Image("Rays", Centered(900, 900), Theme::Rays.Tinted(Theme::Gold)).Additive();
    stage.Label("Word", Centered(420, 170).Moved(0, 260), "勝利", Theme::Banner.Sized(140));
    const Builder room = stage.Image("Room", kDoorway, "Solo/room");
    // Both boxes stand on the same spot; SoloMain::OnStart leaves one of them visible.
    main.regularBox = room.Icon("regularBox", Centered(240, 200).Moved(0, -40), "Solo/box");
    main.goldenBox = room.Icon("goldenBox", Centered(240, 200).Moved(0, -40), "Solo/gold_box");
    auto& doors = win.Add<TobiraManager>();
    doors.tobira_nomal = Door(stage, "tobira_nomal", "Solo/door");
    doors.tobira_gold = Door(stage, "tobira_gold", "Solo/gold_door");
    stage.Image("Frame", kDoorway, Theme::Frame);
    // The handlers run long after this function has returned, and they refer to the components
    // themselves. The door type is read when the animation's event comes, since SoloMain::OnStart
    // fills it in after the scene is built.
    win.Add<Animator>(kFlourishes, "solo_victory")
        .On("showTobira", doors, [&](const JsonValue&) { doors.showTobira(main.doorType); })
        .On("openTobira", doors, [&](const JsonValue&) { doors.openTobira(main.doorType); });
    watcher.winHako = win;

    const Builder lose = Ending(overlay, "solo_lose_anim", "solo_bgm_lose");
    lose["Stage"].Image("Emblem", Centered(600, 420), "Hud/defeat");
    lose["Stage"].Label("Word", Centered(420, 190), "敗北",
                        Theme::Banner.Sized(150).Graded(Theme::Paper, Theme::Sky));
    watcher.solo_lose_anim = lose.With<Animator>(kFlourishes, "solo_lose");
}
