#include "battle/common/panels/PanelParts.h"

#include "battle/common/WantedPicture.h"
#include "battle/common/panels/PanelLink.h"
#include "engine/data/Text.h"
#include "foundation/defines/GlobalDefine.h"

#include <cmath>

namespace PanelParts {

Builder Window(Builder parent, std::string name, Vec2 size, std::string title)
{
    const Builder window =
        parent.Popup(std::move(name), Centered(size.x, size.y), Theme::Lacquer).Hidden();
    window.Label("Title", Top(400, 60).Inset(24), std::move(title), Theme::Heading);
    window.Image("Rule", Top(12).Inset(40, 86), Theme::Rule);
    return window;
}

Builder CloseButton(Builder window, std::string name)
{
    return window.Button(std::move(name), Bottom(220, 72).Inset(28), "閉じる");
}

Builder ReloadButton(Builder window, std::string name)
{
    return window.IconButton(std::move(name), BottomRight(76, 76).Inset(40, 26),
                             Theme::Icon::Reload, {}, Theme::GreenButton.Round());
}

Builder Stat(Builder parent, std::string name, const Place& place, const Skin& icon)
{
    const Builder figure =
        parent.Label(std::move(name), place, {}, Theme::Small.Rich().Aligned(Align::Right));
    figure.Icon("Icon", Left(22, 22).Moved(-24, 0), icon.Tinted(Theme::PaleGold));
    return figure;
}

void ShowIfPresent(const Ref<Object>& part, bool isShown)
{
    if (part) {
        part->SetActive(isShown);
    }
}

std::string ServerUrl(std::string_view path)
{
    const std::string plain = ReplaceAll(path, "\\", "");
    return Lumbra::GlobalDefine::GetApiServerUrl() + (plain.starts_with('/') ? "" : "/") + plain;
}

void ShowPicture(IPanelLink& link, const Ref<Image>& image, std::string_view path)
{
    std::string url = ServerUrl(path);
    // The fresh download of an icon comes after the cached one, by when its row may show another
    // member.
    WantedPicture::Note(image->GetObject(), url);
    link.LoadOrFindTexture(url, [image, url](TexturePtr texture) {
        if (image && WantedPicture::IsWanted(image->GetObject(), url)) {
            // One that cannot be had leaves the cached one, if any, as it is.
            if (texture) {
                image->SetTexture(std::move(texture));
            }
            WantedPicture::Arrive(image->GetObject(), url);
        }
    });
    // The cached one, if any, is shown by now; the fresh one is on its way.
    WantedPicture::Await(image->GetObject(), url);
}

void ShowCardIcon(IPanelLink& link, const Ref<Image>& image, double cardId)
{
    ShowPicture(link, image, fmt::format("/img/card/icon/{}.jpg", ToInt64(cardId)));
}

std::string RoundedText(double number)
{
    return Grouped(ToInt64(std::round(number)));
}

std::string Colored(std::string_view color, std::string_view text)
{
    return fmt::format("<color={}>{}</color>", color, text);
}

} // namespace PanelParts
