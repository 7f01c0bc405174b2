/*
 * Puts one talk line on the screen: stressed text, face, mark, picture and movement. Show() sets
 * or hides each of these anew, so nothing of the line before remains.
 */
#include "tutorial/talk/TalkBox.h"

#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <array>

namespace Tutorial {

namespace {

/// By SorneFaceType.
constexpr std::array kFaces{"worry", "smile", "stern", "cry", "calm", "laugh"};

/// Turns the script's brackets into colour tags.
std::string Stressed(std::string_view text)
{
    std::string tagged;
    // Going byte by byte is fine for Japanese text, because in UTF-8 a bracket's byte never occurs
    // inside a longer character. "[SP]" becomes "<color=#b8301f>SP</color>".
    for (const char letter : text) {
        if (letter == '[') {
            tagged += "<color=#b8301f>";
        } else if (letter == ']') {
            tagged += "</color>";
        } else {
            tagged += letter;
        }
    }
    return tagged;
}

} // namespace

void TalkBox::Show(const NewDirivuvTutorialTalkData& line)
{
    SetActive(true);
    imgSorne->SetActive(!line.text.empty());
    animator_textWindow->SetActive(!line.text.empty());
    txtSerifu->SetText(Stressed(line.text));
    // Only a talk line may come here: None is 6, one past the last of the six faces, and at()
    // would throw.
    imgSorne->SetSprite(Resources::GetSprite(
        fmt::format("Tutorial/Faces/{}", kFaces.at(static_cast<std::size_t>(line.face)))));
    for (const auto& [feeling, part] : sorneParts) {
        part->SetActive(feeling == line.feeling);
    }

    // Hidden first, so a line without a picture doesn't keep the last one.
    imgFukidasi->SetActive(false);
    if (!line.picture.empty()) {
        imgFukidasi->SetSprite(
            Resources::GetSprite(fmt::format("Tutorial/Pictures/{}", line.picture)));
        imgFukidasi->SetActive(true);
    }

    // Both clips return to rest by themselves.
    if (line.motion == Motion::Shake) {
        animator_textWindow->Play("SC_tutorial_waku_bure", 0);
    } else if (line.motion == Motion::Jump) {
        animator_sorne->Play("SC_tutorial_sorne_jump", 0);
    }
}

} // namespace Tutorial
