/*
 * Assembles the battlefield: background, the two sides with their slots, fighters, hit effects and
 * the canvas of cut-ins. Positions in the field are in world units, while cut-ins and damage
 * labels are laid out in canvas units. A side's frame spreads its slots, and each slot undoes the
 * scale for its own contents. Fighters raise events through their clips, and BindFighter passes
 * three of them on to an action player. BuildCutins has to run before a clip starts a skill
 * cut-in, as the fighters find that cut-in by name.
 */
#include "battle/common/scene/FieldBuilders.h"

#include "battle/common/field/ActionPlayer.h"
#include "battle/common/field/AttackEffectPlayer.h"
#include "battle/common/field/Cutins.h"
#include "battle/common/field/SolderLoad.h"
#include "battle/common/screen/SkillPanel.h"
#include "foundation/presentation/FrameOrder.h"

namespace {

constexpr char kFlourishes[] = "Field/Flourishes";
constexpr int kCutinOrder = 20;
/// In front of the screen's canvas, whose status boxes would hide a blow's figure, and behind the
/// message and the cut-ins.
constexpr int kDamageOrder = 12;
/// The slots' own numbers are cramped; their side's frame stretches them over the ground.
constexpr Vec2 kSpread{1.15, 1.6};
constexpr Vec2 kOwnSideOrigin{0.2, -0.55};
/// Low and towards the middle, clear of the buttons at the field's edges.
constexpr Vec2 kDamageOffset{0.08, 0.06};
/// The middle of the field, on the canvas.
constexpr float kFieldY = 110;

void BuildSkillCutin(Builder canvas, SkillPanel& skills)
{
    Builder wrapper = canvas.Child("cutin_wrapper", Fill());
    auto& cutin = wrapper.Add<CutinReceiver>();
    Builder stage = wrapper.Image("Stage", Fill(), Theme::Veil).Hidden();
    stage.Image("Rays", Centered(1500, 1500).Moved(0, kFieldY), Theme::Rays);
    cutin.CutinCore = stage.Icon("CutinCore", Centered(270, 1136));
    wrapper.Add<Animator>(kFlourishes).On("CutinEnd", cutin, &CutinReceiver::CutinEnd);

    Builder name = canvas.Child("cutin_name", {0, -145});
    Builder sweep = name.Image("Sweep", Centered(620, 150), Theme::Stroke).Hidden();
    cutin.nameText = sweep.Label("cutin_name_text", Fill(60, 16), "", Theme::Banner.Sized(88));
    cutin.CutinName = name.Add<Animator>(kFlourishes);

    // Reads the attribute whenever it is called, not now, so the panel has to outlive the
    // receiver.
    cutin.skillAttribute = [&skills] { return skills.SkillAttr; };
    skills.CutinCore = cutin.CutinCore;
    skills.cutinNameText = cutin.nameText;
}

void BuildComboStrips(Builder canvas)
{
    Builder wrapper = canvas.Child("combo_cutin_wrapper", {0, kFieldY});
    auto& combo = wrapper.Add<ComboCutin>();
    int row = 0;
    // Strips are 128 high and 134 apart: row 0 lies at +134, row 1 at 0 and row 2 at -134 from the
    // middle, with 6 units between neighbours.
    for (const std::string place : {"top", "middle", "bottom"}) {
        Builder strip =
            wrapper.Image("combo_cutin_" + place, Centered(600, 128).Moved(0, 134 * (1 - row)))
                .Hidden();
        strip.Label("Word", BottomRight(80, 40).Inset(24, 14), "連撃", Theme::Caption.Sized(32));
        combo.strips[row++] = {strip,
                               strip.Label("combo_user_name", TopRight(280, 44).Inset(24, 8), "",
                                           Theme::Text.Sized(30).Aligned(Align::Right)),
                               strip.Label("combo_num", BottomRight(180, 76).Inset(108, 4), "",
                                           Theme::Figure.Sized(68).Aligned(Align::Right))};
    }
    wrapper.Add<Animator>(kFlourishes);
}

void BuildArtTitle(Builder canvas)
{
    // Split like the skill cut-in into a stage and a name, each under its own animator, so that
    // their clips can run apart.
    Builder wrapper = canvas.Child("art_screen_wrapper", Fill());
    auto& title = wrapper.Add<ArtTitle>();
    Builder stage = wrapper.Image("Stage", Fill(), Theme::Veil).Hidden();
    stage.Image("Rays", Centered(1500, 1500).Moved(0, kFieldY), Theme::Rays.Tinted(Theme::Gold));
    stage.Title("Word", Centered(240, 56).Moved(0, kFieldY + 130), "奥義", Theme::Ribbon);
    wrapper.Add<Animator>(kFlourishes);

    Builder name = canvas.Child("art_name_on_screen", {0, kFieldY});
    title.artNameText =
        name.Label("art_name_on_screen_text", Centered(600, 170), "", Theme::Banner.Sized(136))
            .Hidden();
    title.artNameAnimation = name.Add<Animator>(kFlourishes);
}

} // namespace

// The sprite's position depends on where the picture hangs: pivot {0, 1} gives the upper left
// corner, {-0.643, 1.12}, and {0.5, 0.5} gives {0, 0.02}.
void Field::BuildBackground(Builder root, Vec2 pivot)
{
    // Backgrounds are 643 by 1100 pixels at 500 pixels a unit; their top edge is at 1.12.
    constexpr Vec2 size{1.286, 2.2};
    const Vec2 upperLeft{-0.643, 1.12};
    root.Sprite("bg_1", {}, {upperLeft.x + pivot.x * size.x, upperLeft.y - (1 - pivot.y) * size.y})
        .Sorted(SortingLayer::Background);
}

Animator& Field::BuildFighter(Builder fighter)
{
    Builder figure = fighter.Child("Job").Child("JobPosition").Sprite("Job").Scaled(0.5);
    figure.With<SolderLoad>().Add<FrameOrder>().SP_R = figure;

    Builder bar = fighter.Child("HP").Child("HPbarPosition", {-0.085, -0.035});
    bar.Sprite("bar_bg", "Field/bar_bg");
    bar.Sprite("hp_bar", "Field/hp_bar");

    for (const std::string effect :
         {"attack_effect", "card_effect", "arts_effect", "status_up", "status_down", "heal_pole",
          "heal_ball", "skill_effect", "dust", "spirit"}) {
        fighter.Sprite(effect, "Field/" + effect, {0, 0.14}).Hidden();
    }
    fighter.Sprite("Fade", {}, {}, 60);

    auto& effect = fighter.Add<AttackEffectPlayer>();
    // The cut-in's receiver is looked up when the event comes, so fighters can be built before the
    // cut-ins, but by then "cutin_wrapper" has to exist.
    return fighter.Add<Animator>("Field/Fighter")
        .BindStepped("frame", &FrameOrder::OrderNo)
        .On("SelectEffect", effect, [&effect](const JsonValue&) { effect.SelectEffect(); })
        .On("PlaySkillCutin", effect,
            [](const JsonValue&) { Find<CutinReceiver>("cutin_wrapper")->PlaySkillCutin(); });
}

void Field::BindFighter(Animator& clips, ActionPlayer& player)
{
    clips.On("EndFirstAction", player, &ActionPlayer::EndFirstAction)
        .On("deadOrAlive", player, &ActionPlayer::deadOrAlive)
        .On("playArtScreen", player, &ActionPlayer::playArtScreen);
}

// The other side mirrors the own one: its origin has an x of -0.2 in place of 0.2, at the same
// height.
Builder Field::BuildSide(Builder root, bool isOwn)
{
    return root.Child(isOwn ? "Left" : "Right", kOwnSideOrigin * Vec2{isOwn ? 1.0 : -1.0, 1})
        .Scaled(kSpread);
}

// The position is stretched by the side's frame, while the slot's inverse scale brings its
// contents back to their own size. A slot at {-0.4, 0.3} lands at {-0.46, 0.48} from the side's
// origin. The damage offset is applied within the slot and so is not stretched; its x is mirrored
// for the other side.
Builder Field::BuildSlot(Builder side, bool isOwn, int number, Vec2 position)
{
    Builder slot = side.Child(fmt::format("{}_{}", isOwn ? "lhs" : "rhs", number), position)
                       .Scaled({1 / kSpread.x, 1 / kSpread.y});
    BuildDamage(slot, fmt::format("{}_side_damage_{}", isOwn ? 'l' : 'r', number),
                kDamageOffset * Vec2{isOwn ? 1.0 : -1.0, 1});
    return slot;
}

Builder Field::BuildDamage(Builder parent, std::string name, Vec2 position)
{
    Builder damage = parent.WorldCanvas(std::move(name), {150, 70}, position)
                         .Sorted(SortingLayer::Interface, kDamageOrder);
    damage
        .Label(
            "damage_score", Fill(), "",
            Theme::Text.Sized(36).Graded(Color::White(), Theme::PaleGold).Outlined(Theme::Ink, 3))
        .Hidden();
    return damage.With<Animator>(kFlourishes);
}

void Field::BuildHitEffects(Builder root)
{
    // The second set is the first turned round: a scale of -1 in x flips the pictures, and the
    // offset goes from 0.35 to -0.35.
    for (const auto& [name, facing] :
         {std::pair{"Attack_Effects", 1.0}, {"Reverse_Attack_Effects", -1.0}}) {
        Builder effects = root.Child(name, {0.35 * facing, 0.26})
                              .Scaled({facing, 1})
                              .Sorted(SortingLayer::Effects, 50);
        for (const std::string kind : {"slash", "blow", "arrow"}) {
            effects.Sprite(kind, "Field/" + kind).Hidden();
        }
        effects.Add<Animator>(kFlourishes);
    }
}

CutinStage& Field::BuildCutins(Builder root, SkillPanel& skills)
{
    Builder canvas = root.Canvas("CutinCanvas", kCutinOrder);
    BuildComboStrips(canvas);
    BuildSkillCutin(canvas, skills);
    BuildArtTitle(canvas);
    auto& stage = canvas.Add<CutinStage>();
    // The paths repeat the names given by the three builders called above, so a renamed part has
    // to be changed here as well, and the parts have to exist by now. They are the seven that
    // start hidden.
    for (const char* face :
         {"combo_cutin_wrapper/combo_cutin_top", "combo_cutin_wrapper/combo_cutin_middle",
          "combo_cutin_wrapper/combo_cutin_bottom", "cutin_wrapper/Stage", "cutin_name/Sweep",
          "art_screen_wrapper/Stage", "art_name_on_screen/art_name_on_screen_text"}) {
        stage.faces.emplace_back(canvas[face].GetObject());
    }
    return stage;
}
