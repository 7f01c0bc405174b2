/*
 * Puts builder functions into the template registries, so that an object named by bundle and
 * template is assembled in code. RegisterFieldTemplates goes through the names, the small Register
 * helpers compose the keys and wrap a Build function in a lambda, and the Build functions fill the
 * object they are given. The lambdas capture by value, because the strings and loop variables they
 * come from are gone once registration returns. Drops, icon packs and bosses derive their
 * picture's name from the template's, so renaming a key also changes which picture is looked up.
 */
#include "campaign/field/DropFlight.h"
#include "campaign/field/QuestStartAnim.h"
#include "campaign/field/StatIcons.h"
#include "campaign/scene/FieldBuilder.h"
#include "campaign/scene/FigureBuilders.h"
#include "engine/animation/Animator.h"
#include "engine/data/Text.h"
#include "engine/resources/Bundle.h"
#include "engine/resources/Resources.h"
#include "foundation/platform/ImagePack.h"

#include <array>

namespace SingleCampaign {

namespace {

/// In the field above the top of the stamps' window, the tallest that rises from the chat row, so
/// that a banner shown while it is open leaves its title and its close button clear.
constexpr Place kBannerPlace = Centered(600, 190).Moved(0, 262);
/// High in the sky between the sides, where no figure stands while the members enter, and below
/// the combo row, which a member who joins a running battle already sees.
constexpr Place kCountPlace = Centered(150, 150).Moved(40, 318);
constexpr int kDropOrder = 50;
// The ids run on without a gap: with a count of 5 they are 200101001 to 200101005. A boss outside
// that run needs a registration of its own.
constexpr int kFirstBoss = 200101001;
constexpr int kBossCount = 5;

// What sets one attribute's big effect apart from another's.
struct Element {
    const char* picture;
    // Tints just the flash; the ring and the three pictures are not tinted.
    Color light;
};

/// By attribute; 0 is a plain blow.
constexpr std::array<Element, 4> kElements{{{"Campaign/Field/slash", Theme::PaleGold},
                                            {"Campaign/Field/fire", Theme::Flame},
                                            {"Campaign/Field/splash", Theme::Sky},
                                            {"Campaign/Field/gust", Theme::Leaf}}};

// Returns the banner, so that the caller can fade it or rearrange its children. BuildWaveStart
// finds the label again by the name "Text".
Builder BuildBanner(Builder parent, std::string name, std::string text, Color stroke,
                    const TextStyle& style = Theme::Banner)
{
    const Builder banner = parent.Child(std::move(name), kBannerPlace);
    banner.Image("Stroke", Fill(), Theme::Stroke.Tinted(stroke));
    banner.Label("Text", Fill(48, 20), std::move(text), style);
    return banner;
}

void BuildQuestStart(Builder overlay)
{
    constexpr std::array kCounts{"一", "二", "三", "四", "五"};
    // The five discs share one place and start faded out, as the banner below does, so nothing of
    // the countdown is seen until something raises their alpha. Count1 bears 一 and Count5 bears 五.
    for (std::size_t index = 0; index < kCounts.size(); ++index) {
        const Builder count = overlay.Image(fmt::format("Count{}", index + 1), kCountPlace,
                                            Theme::Disc.Tinted(Theme::Ink.WithAlpha(0.8)));
        count.Faded(0).Image("Ring", Fill(), Theme::Ring.Tinted(Theme::Gold));
        count.Label("Text", Fill(20), kCounts[index], Theme::Banner);
    }
    BuildBanner(overlay, "QuestStartAnim_c", "いざ出陣", Theme::Vermilion).Faded(0);
    auto& events = overlay.Add<QuestStartAnim>();
    // The animator must already be on the overlay; RegisterOverlay adds it before it calls the
    // build function.
    overlay.Get<Animator>()
        .On("TickDown", events, &QuestStartAnim::TickDown)
        .On("TickFinish_Fire", events, &QuestStartAnim::TickFinish_Fire);
}

void BuildWaveStart(Builder overlay)
{
    const Builder banner = BuildBanner(overlay, "WaveStartAnim_c", "合戦", Theme::Indigo);
    // The title gives up the right of the banner to the wave's own text: it now spans -230 to 30
    // across. The label below, 90 wide at a scale of 2.6, covers 234, from 23 to 257, and so stays
    // inside the banner's half width of 300.
    banner["Text"].Placed(Centered(260, 140).Moved(-100, 0));
    banner.Child("WaveStartAnim_0001_text_fude", Vec2{140, -6})
        .Scaled(2.6)
        .Label("WaveStartAnim_0000_text", Centered(90, 48), "", Theme::Figure.Sized(30).Rich());
}

void BuildWaveClear(Builder overlay)
{
    BuildBanner(overlay, "WaveClearAnim_c", "敵軍撃破", Theme::Ink);
}

void BuildQuestClear(Builder overlay)
{
    // Here the wrapper bears the name that the other overlays give to the banner itself, so that
    // the banner and the button move and fade under one parent.
    const Builder content = overlay.Child("QuestClearAnim_c");
    BuildBanner(content, "Banner", "討伐成功", Theme::Vermilion);
    content.Button("btn_skip", Centered(260, 76).Moved(0, -40), "戦果へ", Theme::GoldButton);
}

void BuildQuestFailure(Builder overlay)
{
    // A sibling of the banner, not its child, so changes to the banner leave it as it is.
    overlay.Image("Gloom", Centered(1400, 1400), Theme::Ink);
    BuildBanner(overlay, "QuestFailureAnim_c", "討伐失敗", Theme::Indigo,
                Theme::Banner.Colored(Theme::Paper));
}

void RegisterOverlay(const std::string& name, void (*build)(Builder))
{
    // Although the parameter is a reference, [=] stores a copy of the string. The animator is
    // attached before build runs, since BuildQuestStart asks for it.
    Bundle::RegisterTemplate("singlecampaign_overlay_animations", name, [=](Builder overlay) {
        build(overlay.With<Animator>("Overlays/" + name));
    });
}

void RegisterDrop(const std::string& name)
{
    // One name serves for the template, the clip, the child with "_c" and the picture, so the four
    // have to be renamed together.
    Bundle::RegisterTemplate(DropFlight::kBundle, name, [name](Builder drop) {
        drop.Sorted(SortingLayer::Interface, kDropOrder)
            .With<Animator>("Drops/Clips/" + name)
            .Child(name + "_c")
            .WorldCanvas("Canvas", {})
            .Image("Picture", Centered(84, 84), "Drops/" + name);
    });
}

void BuildBigEffect(Builder effect, const Element& element, int level)
{
    // Only the three pictures grow with the level: 240 a side at level 4 and 300 at level 5. Flash
    // and ring keep their size.
    const double side = 60.0 * level;
    effect.Sorted(SortingLayer::Effects, 70).With<Animator>("BigEffect");
    effect.Image("Flash", Centered(640, 760), Theme::Glow.Tinted(element.light)).Additive();
    effect.Image("Ring", Centered(440, 440), "Campaign/Field/shockRing");
    effect.Image("First", Centered(side, side).Moved(-50, 130), element.picture);
    effect.Image("Second", Centered(side, side).Moved(50, -110), element.picture);
    effect.Image("Third", Centered(side, side), element.picture);
}

void RegisterAttribute(int attribute)
{
    // Both families get the same look; the family is part of the key alone. Attribute 2 at level 5
    // gives "SkillEffect_001_002_005" and its SkillAttackEffect twin.
    for (const char* family : {"SkillEffect", "SkillAttackEffect"}) {
        for (const int level : {4, 5}) {
            Bundle::RegisterTemplate(
                "singlecampaign_big_effects",
                fmt::format("{}_001_{:03}_{:03}", family, attribute, level),
                [=](Builder effect) { BuildBigEffect(effect, kElements[attribute], level); });
        }
    }
    // A plain blow has big effects but no aura, so auras exist for 1 to 3.
    if (attribute == 0) {
        return;
    }
    Bundle::RegisterTemplate("singlecampaign_varoth_attack_start_avatar_air",
                             fmt::format("VarothAttackStartAvatarAirAnim_00{}", attribute),
                             [=](Builder aura) {
                                 aura.Sorted(SortingLayer::Default, 5)
                                     .With<Animator>("Aura/Clips")
                                     .Image("Blaze", Bottom(200, 200).Moved(8, -14),
                                            fmt::format("Aura/blaze_{}", attribute));
                             });
}

} // namespace

void RegisterFieldTemplates()
{
    RegisterOverlay("QuestStartAnim", BuildQuestStart);
    RegisterOverlay("WaveStartAnim", BuildWaveStart);
    RegisterOverlay("WaveClearAnim", BuildWaveClear);
    RegisterOverlay("QuestClearAnim", BuildQuestClear);
    RegisterOverlay("QuestFailureAnim", BuildQuestFailure);

    for (const char* name : {"ObtainItemEffect_R", "ObtainItemEffect_SR", "ObtainItemEffect_SSR",
                             "ObtainGoldEffect", "ObtainExPointEffect"}) {
        RegisterDrop(name);
    }
    // The attribute is an int and size() is unsigned; std::cmp_less compares them without
    // converting the sign.
    for (int attribute = 0; std::cmp_less(attribute, kElements.size()); ++attribute) {
        RegisterAttribute(attribute);
    }
    for (const char* name : StatIcons::kPackNames) {
        // The pointer is captured, not the text, so the strings of kPackNames must outlive the
        // registration. The sprites are fetched when the pack is built.
        Bundle::RegisterTemplate(StatIcons::kPackBundle, name, [name](Builder pack) {
            pack.Add<Lumbra::ImagePack>().Images = Resources::Sprites(name);
        });
    }
    for (int id = kFirstBoss; id < kFirstBoss + kBossCount; ++id) {
        // For the first boss the template is "BossAnim_200101001" in the bundle
        // "singlecampaign_boss.bossanim_200101001". Only the bundle's part is lowered; the sprite
        // keeps the capitals.
        const std::string name = fmt::format("BossAnim_{}", id);
        Bundle::RegisterTemplate(
            "singlecampaign_boss." + ToLower(name), name,
            [name](Builder boss) { BuildBossFigure(boss, Resources::GetSprite(name)); });
    }
    // Keyed by a resource path alone, without a bundle.
    Resources::RegisterTemplate("Sprites/ex_attack/effect", [](Builder flash) {
        flash.Sorted(SortingLayer::Effects)
            .Image("Flash", Centered(100, 100), "Campaign/Field/blow");
    });
}

} // namespace SingleCampaign
