/*
 * Shows a character's scripted line when a reel stop is reached. Initialize hides the windows and
 * the portrait, then parses the script and hands the controller a handler for each stop that has
 * an entry; the handler calls Say. Say fills the parts that its entry names, so the others keep
 * what an earlier stop showed. The start of the next round calls Close, which hides the object and
 * unsubscribes.
 */
#include "slot/stage/SlotTalk.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundMapper.h"
#include "slot/SlotPictures.h"
#include "slot/VarothSlotController.h"

namespace {

/// The catalog name that an entry gives for a kind of sound, directly or as a cue.
std::string SoundOf(const JsonObject& entry, const std::string& kind)
{
    // For "voice", a "voice_raw" is used as it stands and wins over "voice_name", which goes
    // through Solve.
    return entry.ContainsKey(kind + "_raw")
               ? entry.GetString(kind + "_raw")
               : Lumbra::SoundMapper::Solve(entry.GetString(kind + "_name"));
}

} // namespace

void SlotTalk::Initialize(VarothSlotController& controller, std::string_view script)
{
    m_slotController = controller;
    controller.OnRoundStartPre.Add(this, &SlotTalk::Close);
    m_goWindowMessage->SetActive(false);
    m_goWindowName->SetActive(false);
    m_imgChara->SetActive(false);
    const JsonObject entries = JsonObject::Parse(script);
    // Stop 0 counts too, so there is one more possible entry than there are reels.
    for (int stop = 0; stop <= VarothSlotController::kReelCount; ++stop) {
        if (const JsonObject entry = entries.GetObject(fmt::format("stop{}", stop))) {
            controller.AtStop(stop, this, [this, entry] { Say(entry); });
        }
    }
}

void SlotTalk::Close()
{
    SetActive(false);
    if (m_slotController) {
        m_slotController->OnRoundStartPre.RemoveOwnedBy(this);
    }
}

void SlotTalk::Say(const JsonObject& entry)
{
    SetActive(true);
    if (entry.ContainsKey("message")) {
        m_goWindowMessage->SetActive(true);
        m_txtMessage->SetText(entry.GetString("message"));
    }
    if (entry.ContainsKey("name")) {
        m_goWindowName->SetActive(true);
        m_txtName->SetText(entry.GetString("name"));
    }
    if (std::string image = entry.GetString("image"); !image.empty()) {
        // A slow picture of an earlier line must not cover this one when it comes.
        pictureLoad.Stop();
        pictureLoad = Start(ShowPicture(std::move(image)));
    }
    Lumbra::SoundManager::Instance().PlayVoice(SoundOf(entry, "voice"));
    Lumbra::SoundManager::Instance().PlaySE(SoundOf(entry, "se"));
}

Routine SlotTalk::ShowPicture(std::string fileName)
{
    // The loader is made with the first picture, so a talk without one creates none.
    if (!m_textureLoader) {
        m_textureLoader = SingleCampaign::TextureLoader::Create("slot.talk");
    }
    // A load that yields no picture leaves the portrait as it was.
    if (const SpritePtr picture =
            co_await SlotPictures::Load(m_textureLoader, "client_files/slot/texture", fileName)) {
        m_imgChara->SetSprite(picture);
        m_imgChara->SetActive(true);
    }
}
