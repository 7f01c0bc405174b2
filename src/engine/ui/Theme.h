#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/TextStyle.h"

#include <string_view>

inline namespace Engine {

/// What a Builder shows in an image: a resource path, a sprite, a plain colour, or `{}` for
/// nothing until code sets a sprite.
struct Picture {
    Picture() = default;
    Picture(std::nullptr_t) {}
    Picture(SpritePtr sprite) : sprite(std::move(sprite)) {}
    Picture(std::string_view path);
    Picture(const char* path) : Picture(std::string_view(path)) {}
    Picture(const std::string& path) : Picture(std::string_view(path)) {}
    Picture(Color color);

    SpritePtr sprite;
    Color color;
};

/// A picture of the kit, with its tint. One that has a border is stretched in nine slices.
struct Skin {
    std::string_view path;
    Color color;

    constexpr Skin Tinted(Color tint) const { return {path, tint}; }
    /// Also for swapping at run time: `image->SetSprite(Theme::Icon::Lock.Load())`.
    SpritePtr Load() const;
    operator Picture() const;
};

struct ButtonStyle {
    Skin face;
    Skin roundFace;
    TextStyle caption;

    constexpr ButtonStyle Round() const { return {roundFace, roundFace, caption}; }
    constexpr ButtonStyle Captioned(const TextStyle& style) const
    {
        return {face, roundFace, style};
    }
    constexpr ButtonStyle Sized(float size) const { return Captioned(caption.Sized(size)); }
};

/// The game's look: lacquer, gold leaf, paper and ink. The pictures are drawn by
/// assets/builtin/Theme.art.js and Icons.art.js. Text below 20 is hard to read in a small window.
namespace Theme {

inline constexpr Color Ink = Color::Hex(0x1b1a1f);
inline constexpr Color Indigo = Color::Hex(0x223a5e);
inline constexpr Color Vermilion = Color::Hex(0xc8402f);
inline constexpr Color Gold = Color::Hex(0xd4a94e);
inline constexpr Color Paper = Color::Hex(0xf1e6cf);
inline constexpr Color Pine = Color::Hex(0x3f6b4f);

// Brighter tones, for gauges and for text on dark ground.
inline constexpr Color PaleGold = Color::Hex(0xfbe9ae);
inline constexpr Color Leaf = Color::Hex(0x72c27c);
inline constexpr Color Sky = Color::Hex(0x62b0ea);
inline constexpr Color Flame = Color::Hex(0xf2634a);
/// What a pop-up lays over the screen behind it.
inline constexpr Color Veil = Color::Hex(0x0c0b10).WithAlpha(0.66);

// Text on lacquer or over the scenery. Every style shrinks to fit its label.
inline constexpr TextStyle Text =
    TextStyle{{.font = Font::Bold, .size = 26, .bestFit = true}, Paper}.Outlined(Ink, 2.5);
inline constexpr TextStyle Small = Text.Sized(20);
inline constexpr TextStyle Paragraph = Text.Sized(24).Wrapped().Aligned(Align::TopLeft);
inline constexpr TextStyle Caption = Text.In(Font::Serif).Sized(24).Colored(PaleGold);
inline constexpr TextStyle Figure = Text.In(Font::Serif).Sized(36).Graded(PaleGold, Gold);
inline constexpr TextStyle Heading =
    Text.In(Font::Brush).Sized(44).Graded(PaleGold, Gold).Outlined(Ink, 3);
/// Victory, defeat, the name of a skill.
inline constexpr TextStyle Banner = Heading.Sized(104).Shadowed(Ink.WithAlpha(0.6), {4, -6});

// Text on paper.
inline constexpr TextStyle InkText{{.font = Font::Bold, .size = 26, .bestFit = true}, Ink};
inline constexpr TextStyle InkSmall = InkText.Sized(20).Colored(Color::Hex(0x5c4a30));
/// The centred lines of a pop-up.
inline constexpr TextStyle InkMessage = InkText.Wrapped();
inline constexpr TextStyle InkParagraph =
    InkMessage.In(Font::Body).Sized(24).Aligned(Align::TopLeft);
inline constexpr TextStyle InkFigure = InkText.In(Font::Serif).Sized(36).Colored(Vermilion);
inline constexpr TextStyle InkHeading = InkText.In(Font::Brush).Sized(44);

// Large panels with gold fittings; keep what is on them 28 from their edges.
inline constexpr Skin Lacquer{"Theme/Lacquer"};
inline constexpr Skin IndigoLacquer{"Theme/Indigo"};
inline constexpr Skin RedLacquer{"Theme/Crimson"};
/// The paper of pop-ups.
inline constexpr Skin Scroll{"Theme/Scroll"};

// Small panels.
inline constexpr Skin Card{"Theme/Paper"};          ///< A slip of paper: a row of a list.
inline constexpr Skin Plate{"Theme/Plate"};         ///< Dark with a gold edge: a read-out.
inline constexpr Skin Slate{"Theme/Slate"};         ///< A plate that hides what lies under it.
inline constexpr Skin Shade{"Theme/Shade"};         ///< Translucent ink behind text.
inline constexpr Skin Well{"Theme/Well"};           ///< A sunken area on lacquer.
inline constexpr Skin PaperWell{"Theme/PaperWell"}; ///< A sunken area on paper.
inline constexpr Skin Field{"Theme/Field"};         ///< Something to write or tick in.
inline constexpr Skin Frame{"Theme/Frame"};         ///< A gold edge to lay over a picture.
inline constexpr Skin Balloon{"Theme/Balloon"};     ///< Speech.
inline constexpr Skin Bar{"Theme/Bar"};             ///< A lacquered band across the screen.
inline constexpr Skin Ribbon{"Theme/Ribbon"};       ///< Vermilion and swallow-tailed; 56 high.
inline constexpr Skin Stroke{"Theme/Stroke", Ink};  ///< A sweep of the brush, behind a heading.
inline constexpr Skin Rule{"Theme/Rule", Gold};     ///< A dividing line; 12 high.
inline constexpr Skin Badge{"Theme/Badge"};
inline constexpr Skin Knob{"Theme/Knob"};
inline constexpr Skin Spinner{"Theme/Spinner"};
inline constexpr Skin GaugeTrack{"Theme/GaugeTrack"};
inline constexpr Skin GaugeFill{"Theme/GaugeFill"};
/// Indigo waves to tile a backdrop with.
inline constexpr Skin Waves{"Theme/Waves"};

// White shapes, to be tinted.
inline constexpr Skin Rounded{"Theme/Rounded"};
inline constexpr Skin Disc{"Theme/Disc"};
inline constexpr Skin Ring{"Theme/Ring"};
inline constexpr Skin Glow{"Theme/Glow"};
inline constexpr Skin Rays{"Theme/Rays"};
inline constexpr Skin Blossom{"Theme/Blossom"};

inline constexpr TextStyle ButtonText =
    Text.In(Font::Serif).Sized(30).Colored(Color::Hex(0xfff6e0)).Outlined(Ink.WithAlpha(0.7), 2);
inline constexpr TextStyle InkButtonText = InkText.In(Font::Serif).Sized(30);
/// The edge of a caption that keeps its own dark or grey colour on a greyed button: light, so that
/// the letters stand out of the grey face.
inline constexpr TextOutline GreyedEdge{Color::Grey(0.92), 3};
/// The letters of such a caption.
inline constexpr Color RestingLetters = Color::Grey(0.3);

/// Vermilion is for the main action of a screen, indigo for the ordinary ones.
inline constexpr ButtonStyle RedButton{
    {"Theme/ButtonVermilion"}, {"Theme/RoundVermilion"}, ButtonText};
inline constexpr ButtonStyle BlueButton{{"Theme/ButtonIndigo"}, {"Theme/RoundIndigo"}, ButtonText};
inline constexpr ButtonStyle GreenButton{{"Theme/ButtonPine"}, {"Theme/RoundPine"}, ButtonText};
inline constexpr ButtonStyle BlackButton{{"Theme/ButtonInk"}, {"Theme/RoundInk"}, ButtonText};
inline constexpr ButtonStyle GoldButton{{"Theme/ButtonGold"}, {"Theme/RoundGold"}, InkButtonText};
inline constexpr ButtonStyle PaperButton{
    {"Theme/ButtonPaper"}, {"Theme/RoundPaper"}, InkButtonText};

/// White and square, to be tinted.
namespace Icon {
inline constexpr Skin Close{"Icons/Close"};
inline constexpr Skin Check{"Icons/Check"};
inline constexpr Skin Plus{"Icons/Plus"};
inline constexpr Skin Minus{"Icons/Minus"};
inline constexpr Skin Left{"Icons/Left"};
inline constexpr Skin Up{"Icons/Up"};
inline constexpr Skin Right{"Icons/Right"};
inline constexpr Skin Down{"Icons/Down"};
inline constexpr Skin Back{"Icons/Back"};
inline constexpr Skin Skip{"Icons/Skip"};
inline constexpr Skin Reload{"Icons/Reload"};
inline constexpr Skin Swap{"Icons/Swap"};
inline constexpr Skin Menu{"Icons/Menu"};
inline constexpr Skin Home{"Icons/Home"};
inline constexpr Skin Chat{"Icons/Chat"};
inline constexpr Skin Log{"Icons/Log"};
inline constexpr Skin Send{"Icons/Send"};
inline constexpr Skin Settings{"Icons/Settings"};
inline constexpr Skin Sound{"Icons/Sound"};
inline constexpr Skin Help{"Icons/Help"};
inline constexpr Skin Info{"Icons/Info"};
inline constexpr Skin Warning{"Icons/Warning"};
inline constexpr Skin Clock{"Icons/Clock"};
inline constexpr Skin Lock{"Icons/Lock"};
inline constexpr Skin Person{"Icons/Person"};
inline constexpr Skin People{"Icons/People"};
inline constexpr Skin Sword{"Icons/Sword"};
inline constexpr Skin Swords{"Icons/Swords"};
inline constexpr Skin Bow{"Icons/Bow"};
inline constexpr Skin Shield{"Icons/Shield"};
inline constexpr Skin Helmet{"Icons/Helmet"};
inline constexpr Skin Flag{"Icons/Flag"};
inline constexpr Skin Fan{"Icons/Fan"};
inline constexpr Skin Cards{"Icons/Cards"};
inline constexpr Skin Fortune{"Icons/Fortune"};
inline constexpr Skin Heart{"Icons/Heart"};
inline constexpr Skin Flame{"Icons/Flame"};
inline constexpr Skin Star{"Icons/Star"};
inline constexpr Skin Coin{"Icons/Coin"};
inline constexpr Skin Target{"Icons/Target"};
} // namespace Icon

} // namespace Theme

} // namespace Engine
