#pragma once

#include "engine/ui/Builder.h"

#include <string_view>

class IPanelLink;

/// What the battles' pop-up panels have in common.
namespace PanelParts {

/// A hidden lacquered pop-up with a heading.
Builder Window(Builder parent, std::string name, Vec2 size, std::string title);
/// The close button at the foot of a window, and the reload button beside it.
Builder CloseButton(Builder window, std::string name);
Builder ReloadButton(Builder window, std::string name);
/// A small icon with a figure to its right. Gives the figure's label, which takes colour tags.
Builder Stat(Builder parent, std::string name, const Place& place, const Skin& icon);

/// Shows or hides a part that a panel may lack.
void ShowIfPresent(const Ref<Object>& part, bool isShown);

/// The URL of a path that an answer names. Whatever the path holds, it stays on the game server.
std::string ServerUrl(std::string_view path);
/// Shows a picture of the game server once it arrives, unless the image is gone by then.
void ShowPicture(IPanelLink& link, const Ref<Image>& image, std::string_view path);
void ShowCardIcon(IPanelLink& link, const Ref<Image>& image, double cardId);

/// Rounded to a whole number, with its digits in groups of three.
std::string RoundedText(double number);
std::string Colored(std::string_view color, std::string_view text);

} // namespace PanelParts
