#include "support/Legibility.h"

#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

double Luminance(Color colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

/// The disabled look: a quarter of the alpha and some of the brightness.
double InGrey(double luma, double alpha)
{
    return 0.25 * alpha + 0.38 * luma;
}

Color InGrey(Color colour)
{
    const double luma = 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b;
    return Color::Grey(InGrey(luma, colour.a)).WithAlpha(colour.a);
}

/// The nearest picture with pixels to measure, from the caption's object up to its control's.
const Object* FaceUnder(const Object& caption, const Object& control)
{
    for (const Object* at = &caption; at; at = at->Parent() ? &*at->Parent() : nullptr) {
        const Ref<Image> image = at->Get<Image>();
        const SpritePtr sprite = image && image->IsLive() ? image->GetSprite() : nullptr;
        if (sprite && sprite->texture && !sprite->texture->Pixels().empty()) {
            return at;
        }
        if (at == &control) {
            break;
        }
    }
    return nullptr;
}

/// The captions on a control's object and below it, but for those of the controls within it.
void CaptionsOf(const Object& at, const Object& control, std::vector<Legibility::Caption>& found)
{
    if (const Ref<Label> label = at.Get<Label>();
        label && label->IsLive() && !label->Text().empty()) {
        if (const Object* face = FaceUnder(at, control)) {
            found.push_back({at.Path(), label->Text(), Legibility::OnGreyedFace(*label, *face)});
        }
    }
    for (const auto& child : at.ChildSpan()) {
        if (child->IsShown() && !child->Get<Control>()) {
            CaptionsOf(*child, control, found);
        }
    }
}

} // namespace

double Legibility::Contrast(Color first, Color second)
{
    // The list form returns values: the pair form would hold references to the temporaries.
    const auto [dark, light] = std::minmax({Luminance(first), Luminance(second)});
    return (light + 0.05) / (dark + 0.05);
}

Color Legibility::GreyedFace(const Object& face)
{
    const Sprite& sprite = *face.Get<Drawable>()->GetSprite();
    const Texture& texture = *sprite.texture;
    const std::span<const std::uint8_t> pixels = texture.Pixels();
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(sprite.rect.y); y < sprite.rect.y + sprite.rect.height; ++y) {
        for (int x = static_cast<int>(sprite.rect.x); x < sprite.rect.x + sprite.rect.width; ++x) {
            // The rectangle counts from the lower left, the rows of pixels from the top.
            const std::size_t row = texture.Height() - 1 - y;
            const std::size_t at = (row * texture.Width() + x) * 4;
            if (pixels[at + 3] < 250) {
                continue;
            }
            const double luma =
                (0.299 * pixels[at] + 0.587 * pixels[at + 1] + 0.114 * pixels[at + 2]) / 255;
            sum += InGrey(luma, 1);
            ++count;
        }
    }
    return Color::Grey(count == 0 ? 0 : sum / count);
}

Legibility::Inks Legibility::InksOf(const Widget& widget, float alpha)
{
    const bool isGreyed = widget.feedback == Feedback::Disabled;
    Inks inks{.tint = widget.color.WithAlpha(widget.color.a * alpha)};
    if (const auto* image = dynamic_cast<const Image*>(&widget)) {
        inks.tint = inks.tint * image->gradient.At(0.5);
    }
    if (isGreyed) {
        inks.tint = InGrey(inks.tint);
    }
    const auto* caption = dynamic_cast<const Label*>(&widget);
    if (!caption) {
        return inks;
    }
    inks.letters = caption->color * caption->gradient.At(0.5);
    inks.edge = caption->outline.color;
    if (isGreyed && caption->greyed) {
        inks.letters = caption->greyed->letters;
        // Its own edge is drawn as it is, whatever the alpha of the edge it replaces.
        inks.edge = caption->greyed->edge;
    } else if (isGreyed) {
        inks.letters = InGrey(inks.letters.WithAlpha(1));
        inks.edge = InGrey(inks.edge);
    }
    return inks;
}

double Legibility::OnGreyedFace(const Label& caption, const Object& face)
{
    const Color ground = GreyedFace(face);
    const Inks inks = InksOf(caption);
    const Color letters = inks.letters;
    const Color outline = inks.edge;
    // Letters without an edge stand on the face itself.
    if (caption.outline.width <= 0 || outline.a <= 0) {
        return Contrast(letters, ground);
    }
    // A translucent edge lets the face through.
    const Color edge = Lerp(ground, outline, outline.a);
    return std::min(Contrast(letters, edge), Contrast(edge, ground));
}

std::vector<Legibility::Caption> Legibility::GreyedCaptions()
{
    std::vector<Caption> found;
    for (const Ref<Control>& control : FindAllOfType<Control>()) {
        if (!control->IsInteractable() || !control->IsLive()) {
            CaptionsOf(control->GetObject(), control->GetObject(), found);
        }
    }
    return found;
}

std::string Legibility::FaintCaptions()
{
    std::string faint;
    for (const Caption& caption : GreyedCaptions()) {
        if (caption.contrast < 3) {
            faint += fmt::format("{} {} {:.2f}; ", caption.path, caption.text, caption.contrast);
        }
    }
    return faint;
}
