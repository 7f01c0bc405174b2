/*
 * Builds the objects of the joint attack on top of the field and in the command area, and hands
 * back structs of references to the parts that change during play. Each helper adds its objects
 * under a Builder, fills its fields in a shared view or layers struct, and leaves what is not
 * wanted yet hidden or fully faded. Movement comes from Animator clips, chosen by state name, and
 * two clips call back into components here through events. Parts overlap on purpose, so the order
 * in which siblings are built matters, as do the object names that are searched for at run time.
 */
#include "campaign/scene/JointKit.h"

#include "campaign/joint/VarothAttackEffect.h"
#include "campaign/scene/HudKit.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"

namespace SingleCampaign {

namespace {

// Indexed from 0, while attribute numbers start at 1: attribute 1 is Flame at index 0 and
// attribute 3 is Leaf at index 2. Code that starts from an attribute number must subtract 1 first.
constexpr std::array kAttributeColors{Theme::Flame, Theme::Sky, Theme::Leaf};
constexpr Color kLight = Color::Hex(0xfff6dc);
/// The whole screen, seen from the field's area.
constexpr Place kWholeScreen = Fill({.top = -kHeaderHeight, .bottom = -kCommandAreaHeight});
/// How far a banner across the top of the field keeps to the left of the battle's menu button.
constexpr double kMenuClearance = 44;

/// Fades a part of the screen away while its object is shown, so that it covers nothing there:
/// the command area over the members lining up, the menu button over the joining banners.
class Clears : public Component {
public:
    explicit Clears(std::string part) : part(std::move(part)) {}

    /// Brings the part back while the object fades out, before it is put away.
    void Uncover() { Fade(1); }

private:
    // Showing and hiding the object drives the fade, so whoever switches the layer need not know
    // about the covered part. If Uncover has run already, hiding only repeats the fade to 1.
    void OnEnable() override { Fade(0); }
    void OnDisable() override { Fade(1); }

    void Fade(double alpha) const
    {
        // The part is looked up by name at each fade and not kept as a reference, since the layers
        // are built before the command area and the menus exist. When no object has that name,
        // nothing happens.
        if (const Ref<Object> object = Find(part)) {
            Tween::FadeTo(object, alpha, 0.3s);
        }
    }

    std::string part;
};

// Takes the builder and gives it back, so that a caller can go on with Hidden() or store the
// result. All states used through this helper come from the one JointLayers clip set.
Builder Playing(Builder object, std::string state)
{
    return object.With<Animator>("Campaign/Clips/JointLayers", std::move(state));
}

void BuildBar(Builder row, JointGaugeView& view)
{
    constexpr Vec2 kBar{296, 28};
    const Builder root = row.Image("SA_gauge_root", Left(328, 112).Inset(124), Theme::Plate);
    root.Label("Caption", TopLeft(160, 40).Inset(16, 10), "協撃ゲージ",
               Theme::Caption.Aligned(Align::Left));
    // Offsets run from the right: index 0 stands 96 to the left of the inset corner, index 2
    // stands 32 to the left, and index 3 on it. The view keeps the inner flame diamond and not its
    // socket, so hiding one leaves the grey socket visible.
    for (int index = 0; Ref<Object> & diamond : view.diamonds) {
        const Place place = TopRight(32, 32).Inset(14).Moved((index++ - 3) * 32, 0);
        diamond = root.Icon("Socket", place, Skin{"Campaign/Diamond", Color::Grey(0.28)})
                      .Icon("Diamond", Fill(), Skin{"Campaign/Diamond", Theme::Flame})
                      .Hidden();
    }

    // The track is 8 larger than the bar both ways, 304 by 36, which leaves an edge of 4 around
    // the fill.
    const Builder track =
        root.Image("Track", Bottom(kBar.x + 8, kBar.y + 8).Inset(18), Theme::GaugeTrack);
    // The mask starts 0 wide and is held at its left end, while the fills inside have the full
    // width of 296. Widening the mask therefore uncovers the fill without stretching it; fullWidth
    // tells the gauge's code how wide a full bar is.
    const Builder mask = track.Child("Gauge", Left(0, kBar.y).Inset(4)).Masked();
    const auto look = [&](std::string name, Color color) {
        return mask.Image(std::move(name), Left(kBar.x, kBar.y), Theme::GaugeFill.Tinted(color));
    };
    view.gauge = mask;
    view.fullWidth = kBar.x;
    // The three fills lie exactly over one another in the same mask, so they share one width. Only
    // the normal one is visible at first; the other two pulse when shown.
    view.normalGaugeImage = look("Normal", Color::Hex(0xffc933));
    view.BuffGaugeImage = Pulsing(look("Buff", Theme::Flame)).Hidden();
    view.DebuffGaugeImage = Pulsing(look("Debuff", Color::Hex(0x8f7ad6))).Hidden();
}

CardButtonView BuildCardButton(Builder tray, std::string name, double x)
{
    const Builder root = tray.Child(std::move(name), Centered(144, 144).Moved(x, 0));
    CardButtonView card;
    // One aura for each colour, all in the same place and all hidden, so that a card can light up
    // in its own attribute's colour. They are built before the card's back and so lie behind it,
    // and reach 56 beyond the card on each side. The colour is read with at(), so more auras than
    // colours would throw.
    for (std::size_t index = 0; index < card.auras.size(); ++index) {
        card.auras.at(index) =
            root.Image("Aura", Fill(-56), Theme::Rays.Tinted(kAttributeColors.at(index)))
                .Additive()
                .With<Spin>(40)
                .Hidden();
    }
    root.Image("Back", Fill(), Theme::Ink);
    card.button = root.Icon("Card", Fill(4)).Tappable();
    root.Image("Frame", Fill(), Theme::Frame);
    card.icon = root.Icon("Icon", BottomRight(52, 52).Moved(10, -8));
    // The guard is built after the picture, frame and icon so that its shade and lock cover them
    // all.
    const Builder guard = root.Image("Guard", Fill(), Theme::Shade).Hidden();
    guard.Icon("Lock", Centered(56, 56), Theme::Icon::Lock);
    card.guard = guard;
    return card;
}

JoinCutinView BuildJoinCutin(Builder layer, int slot)
{
    // Slots count from 0, but the object names from 1 with two digits: slot 0 is named with 01 and
    // stands at -252, slot 2 is in the middle, and slot 4 stands at 252. With banners 122 wide and
    // steps of 126, neighbours are 4 apart.
    const Builder root =
        layer.Child(fmt::format("VarothAttackStartGeneralCutinAnim{:02}_A", slot + 1),
                    Top(122, 514).Moved((slot - 2) * 126, 0));
    JoinCutinView cutin{.root = root, .spirit = root.Image("Banner", Fill())};
    // He stands at the foot of his banner, below its battle cry.
    const Builder soldier = root.Child("Canvas", Bottom(170, 170).Moved(0, -116));
    soldier.Image("Glow", Centered(180, 180), Theme::Glow.Tinted(Theme::PaleGold)).Additive();
    // Both frames fill the same square, with the second hidden, so the soldier is animated by
    // swapping which one is shown.
    cutin.frames = {soldier.Icon("job", Fill()), soldier.Icon("job2", Fill()).Hidden()};
    const Builder marks = root.Child("Marks", Centered(64, 64).Moved(0, -34));
    // The marks are stacked in one place. Index 0 holds the icon of attribute 1, so a reader of
    // marks must subtract 1 from an attribute number.
    for (int index = 0; index < kAttributeCount; ++index) {
        cutin.marks.at(index) = marks.Icon("Mark", Fill(), GetGenderAttributeIcon(1, index + 1));
    }
    Playing(root, "JoinCutin").Hidden();
    return cutin;
}

void BuildJoinIn(Builder field, JointLayers& layers)
{
    // The mask keeps the banners inside the field. The name given to Clears must match the object
    // that BuildMenu makes from the prefix "Top" and "MenuCanvas"; if either changes alone, the
    // button stays visible over the banners.
    const Builder layer =
        field.Child("JoinIn", Fill()).Masked().Hidden().With<Clears>("TopMenuCanvas");
    layers.joinInContainer = layer;
    const Builder back = layer.Child("JoinInBackground", Fill());
    back.Panel("Veil", Fill(), Theme::Ink);
    back.Image("Rays", Centered(1000, 1000), Theme::Rays.Tinted(Theme::Vermilion)).With<Spin>(-10);
    Playing(back, "JoinBackground");
    // Every entry of joinedMembers gets a banner here, whether or not a member will join, and the
    // banners stay hidden one by one until they are needed.
    for (int slot = 0; JoinCutinView & cutin : layers.joinedMembers) {
        cutin = BuildJoinCutin(layer, slot++);
    }

    const Builder ready = layer.Image("JoinInReady", Bottom(520, 56).Inset(150), Theme::Ribbon);
    ready.Label("Text", Fill(36, 8), "「協撃」を押して参戦せよ！", Theme::Text.Sized(28));
    // The ribbon and the brush stroke are built after the banners so that they lie over them. Each
    // is hidden on its own, apart from the layer.
    layers.joinInReady = Pulsing(ready).Hidden();
    // Wider than the screen, so that the brush's ragged ends leave no banner's words showing.
    const Builder filled =
        layer.Image("JoinInFilled", Centered(780, 130).Moved(0, -90), Theme::Stroke);
    filled.Label("Text", Fill(50, 14), "いざ、出陣", Theme::Banner.Sized(84));
    layers.joinInFilled = Playing(filled, "Slam").Hidden();
}

// One stage of the passage: a sheet of light with petals blown across from the left. The emitter
// gives 12 petals at once and 120 a second after that, so a stage of 0.6 s makes about 84 and one
// of 0.3 s about 48. At a speed of 1500 for 0.8 s a petal covers 1200 units.
Builder BuildTransitPart(Builder layer, std::string name, Seconds duration)
{
    const Builder part = layer.Child(std::move(name), Fill()).Hidden();
    part.Image("Light", Fill(), kLight);
    part.Child("Petals", Vec2(-360, 0))
        .Add<ParticleEmitter>(ParticleStyle{.sprite = Theme::Blossom.Load(),
                                            .duration = duration,
                                            .burst = 12,
                                            .perSecond = 120,
                                            .area = {300, 1100},
                                            .direction = 8,
                                            .spread = 24,
                                            .speed = 1500,
                                            .lifetime = 0.8s,
                                            .size = 70,
                                            .spin = 400,
                                            .startColor = Color::Hex(0xf3a9b4),
                                            .endColor = Theme::Gold});
    return part;
}

void BuildTransit(Builder field, JointLayers& layers)
{
    // The layer and each of its three stages are hidden separately, so the layer must be shown as
    // well as the stage wanted.
    const Builder layer = field.Child("Transit", kWholeScreen).Hidden();
    layers.transitContainer = layer;
    layers.joinCompletedEnter = Playing(BuildTransitPart(layer, "Enter", 0.6s), "TransitEnter");
    // The middle stage has no clip: its light stays as built between the stage that enters and the
    // one that leaves.
    layers.joinCompletedTransit = BuildTransitPart(layer, "Pass", 0.3s);
    layers.joinCompletedLeave = Playing(BuildTransitPart(layer, "Leave", 0.6s), "TransitLeave");
}

void BuildBackground(Builder field, JointLayers& layers)
{
    // Higher than the order of the combo row, which is 40 in the same sorting layer, so the
    // backdrop hides the combo while it is shown.
    constexpr int kOverScenery = 50;
    const Builder layer =
        field.Child("JointBackground", Fill()).Sorted(SortingLayer::Background, kOverScenery);
    const Builder scenery = layer.Child("VarothAttackBackgroundAnim", Fill());
    scenery.Image("Night", kWholeScreen, "Campaign/Backdrop");
    scenery.Image("Lines", Fill(0, 90), "Campaign/SpeedLines");
    layers.backgroundContainer = layer.Hidden();
    // Clears sits on the layer that is switched on and off, not on the animated child, so that it
    // follows the whole backdrop.
    auto& clears = layer.Add<Clears>("CommandArea");
    // Entering the fade-out state calls Uncover, so the command area returns together with the
    // fading backdrop and not only when the layer is hidden at the end.
    layers.backgroundAnimator =
        scenery.Add<Animator>("Campaign/Clips/JointLayers", "VarothAttackBackgroundAnim")
            .OnEnter("VarothAttackBackgroundAnimFadeOut", clears, &Clears::Uncover);
}

void BuildCardCutin(Builder field, JointLayers& layers)
{
    const Builder layer = field.Child("CardAwaking", Fill()).Hidden();
    layers.cardAwakingContainer = layer;
    const Builder cutin = layer.Child("VarothAttackGeneralAttackCutinEffect", Fill());
    const Builder band = cutin.Image("Band", Across(300).Moved(0, -50), Theme::Bar);
    band.Image("Lines", Fill(-120, 14), Skin{"Campaign/SpeedLines", Theme::Gold});
    const Builder card = cutin.Child("Card", Centered(340, 425).Moved(0, -50)).Rotated(4);
    layers.cardAwakingImage = card.Image("Picture", Fill(3));
    card.Image("Frame", Fill(), Theme::Frame);
    Playing(cutin, "VarothAttackGeneralAttackCutinEffect");

    // A sibling of the cut-in and not its child, so the name of the skill can be shown or hidden
    // whatever the picture does.
    const Builder description = field.Child("CardDescription", Fill()).Hidden();
    // Left of the middle, clear of the menu button in the field's upper right corner.
    const Builder plate =
        description.Image("Plate", Top(480, 104).Inset(14).Moved(-kMenuClearance, 0), Theme::Plate);
    layers.cardAwakingIcon = plate.Icon("Icon", Left(72, 72).Inset(14));
    // The icon ends at 14 + 72 = 86, and both texts begin at 98. With a width of 368 they end at
    // 466, which leaves the same margin of 14 on the right of the 480 plate.
    layers.cardAwakingNameText =
        plate.Label("Name", TopLeft(368, 50).Inset(98, 8), "", Theme::Figure.Aligned(Align::Left));
    layers.cardAwakingEffectText = plate.Label("Effect", BottomLeft(368, 36).Inset(98, 10), "",
                                               Theme::Text.Sized(24).Aligned(Align::Left));
    layers.cardAwakingDescriptionContainer =
        Playing(description, "VarothAttackGeneralAttackSkillNameEffect");
}

void BuildUnison(Builder field, JointLayers& layers)
{
    // This covers the whole screen, header and command area included, while the title below stays
    // within the field. They are separate objects, so either can be shown without the other.
    const Builder splash = field.Child("UnisonSplash", kWholeScreen).Hidden();
    splash.Image("Veil", Fill(), Color::Hex(0x521611));
    splash.Image("Rays", Centered(1300, 1300), Theme::Rays.Tinted(Theme::Gold));
    const TextStyle huge = Theme::Banner.Sized(190);
    splash.Label("Upper", Centered(440, 230).Moved(-70, 110), "武神", huge);
    splash.Label("Lower", Centered(440, 230).Moved(70, -110), "協撃", huge);
    layers.unisonAttackSplashContainer = Playing(splash, "UnisonSplash");

    // Between the column of members down the left and the menu button in the right corner.
    const Builder unison = field.Child("UnisonAttack", Fill()).Hidden();
    layers.unisonAttackContainer = unison;
    const Builder title = unison.Image(
        "Title", Top(352, 96).Inset(14).Moved(52, 0).Pivoted(Align::Center), Theme::Stroke);
    layers.unisonAttackText = title.Label("Text", Fill(36, 12), "", Theme::Banner.Sized(56));
    Playing(title, "UnisonTitle");
}

} // namespace

JointGaugeView BuildJointGauge(Builder commandArea)
{
    const Builder wrapper = commandArea.Child("PowerGueageWrapper", Fill()).Faded(1);
    JointGaugeView view{.gaugeContainer = wrapper};
    BuildBar(wrapper.Child("Row", kGaugeRow), view);

    // The socket, the join button and the cancel button all share this place, so they replace one
    // another without any shift. The join button starts fully faded and the cancel button hidden,
    // which leaves only the socket visible.
    const Place button = Top(160, 112).Inset(16).Moved(230, 0).Pivoted(Align::Center);
    const TextStyle caption = Theme::Heading.Sized(58);
    // Until the gauge is full the empty socket says 協撃 as the resting button does: dark letters
    // edged in light, which read on the grey and on the dark socket alike.
    constexpr Color kRestingLetters = Color::Grey(0.3);
    wrapper.Image("Socket", button, Theme::Well)
        .Label("Text", Fill(14), "協撃",
               caption.Colored(kRestingLetters)
                   .Outlined(Theme::GreyedEdge.color, Theme::GreyedEdge.width));
    // The glow has the same centre as the button: the button's centre lies 16 + 56 = 72 below the
    // top, and the halo's 115 - 43 = 72. Its alpha starts at 0, so nothing is seen until that is
    // raised.
    wrapper
        .Image("Halo", Top(300, 230).Moved(230, 43), Theme::Glow.Tinted(Theme::Gold.WithAlpha(0)))
        .Additive();
    const Builder join =
        wrapper.Button("SA_btn_bg", button, "協撃", Theme::RedButton.Captioned(caption)).Faded(0);
    // The grey would leave the gold brush faint on the greyed vermilion.
    join["Text"].Get<Label>().greyed = {{kRestingLetters, Theme::GreyedEdge.color}};
    view.joinButton = join;
    view.joinCancelButton = wrapper.Button("SA_cancel", button, "やめる").Hidden();

    // The lacquer is its own object, so that the skills never show through while the cards blink.
    wrapper.Panel("CardTray", kSkillRow.Pivoted(Align::Center), Theme::RedLacquer).Faded(0);
    const Builder tray = wrapper.Child("CardIcons", kSkillRow.Pivoted(Align::Center)).Faded(0);
    tray.Label("Hint", Centered(170, 110), "武将を選べ\n<size=20>長押しで詳細</size>",
               Theme::Caption.Sized(30).Rich());
    // The cards' inner edges lie at -112 and 112, and the hint between them, 170 wide, reaches
    // from -85 to 85. The order here gives the slot numbers that are later sent with a card's
    // clicks.
    view.cards = {BuildCardButton(tray, "SA_busyou_A_root", -184),
                  BuildCardButton(tray, "SA_busyou_B_root", 184)};
    view.gaugeAnimator = wrapper.Add<Animator>("Campaign/Clips/JointGauge");
    return view;
}

JointLayers BuildJointLayers(Builder canvas)
{
    const Builder field = canvas.Child("JointAttack", kFieldArea);
    // Later layers lie over earlier ones: the backdrop at the bottom, then the banners, the card
    // cut-in and the unison title, with the passage's light and petals over them all.
    JointLayers layers;
    BuildBackground(field, layers);
    BuildJoinIn(field, layers);
    BuildCardCutin(field, layers);
    BuildUnison(field, layers);
    BuildTransit(field, layers);
    return layers;
}

void BuildUnisonEffect(Builder root, std::span<const int> attributes, double strength)
{
    // An attribute outside 1 to 3 makes at() throw. The list must hold at least one attribute too,
    // because front() and back() are read below without a test.
    const auto colorOf = [](int attribute) { return kAttributeColors.at(attribute - 1); };
    root.Image("Dusk", Centered(2000, 1600), Theme::Ink);

    const Builder gather = root.Child("Gather", Vec2(-120, 20));
    // With two attributes the rays take the second colour and the glow the first. With one, both
    // calls give the same attribute and so one colour.
    gather.Image("Rays", Centered(520, 520), Theme::Rays.Tinted(colorOf(attributes.back())))
        .Additive();
    gather.Image("Glow", Centered(340, 340), Theme::Glow.Tinted(colorOf(attributes.front())))
        .Additive();
    gather.Image("Core", Centered(170, 170), Theme::Glow).Additive();

    const Builder blast = root.Child("Blast", Vec2(150, -40));
    // The elements overlap around the middle of the blast, a third of their size apart. At
    // strength 0.5 the side is 450, so two stand at -75 and 75, and a single one at 0. The
    // starting offset centres only one or two; a third would stand at 225.
    const double side = Lerp(340, 560, strength);
    double x = attributes.size() > 1 ? -side / 6 : 0;
    for (const int attribute : attributes) {
        const SpritePtr element =
            Resources::GetSprite(fmt::format("Campaign/Element{}", attribute));
        // Each attribute has its own emitter, so two attributes give twice the particles. They are
        // emitted from 0.6 s to 1.8 s and live 0.6 s, which keeps the storm going past the hit at
        // 2 s. Strength raises the count for each from about 17 to about 41.
        root.Child("Storm", Vec2(-120, 20))
            .With<ParticleEmitter>(ParticleStyle{.sprite = element,
                                                 .startDelay = 0.6s,
                                                 .duration = 1.2s,
                                                 .perSecond = Lerp(14, 34, strength),
                                                 .area = {60, 200},
                                                 .direction = -8,
                                                 .spread = 56,
                                                 .speed = 900,
                                                 .lifetime = 0.6s,
                                                 .size = 90,
                                                 .endScale = 2.4F,
                                                 .endColor = Color::White().WithAlpha(0.3)});
        blast.Image("Element", Centered(side, side).Moved(x, 0), element);
        x += side / 3;
    }
    blast.Image("Ring", Centered(side, side), "Campaign/ShockRing");
    root.Image("Flash", Centered(2000, 1600), kLight);

    // The effect component is added first because the animator's event needs it as a target. The
    // moment of the damage is therefore set by the clip's InvokeDamage event and not by a timer
    // here.
    auto& effect = root.Add<VarothAttackEffect>();
    root.Add<Animator>("UnisonEffect")
        .On("InvokeDamage", effect, &VarothAttackEffect::InvokeDamage);
}

} // namespace SingleCampaign
