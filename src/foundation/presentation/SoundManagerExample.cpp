/*
 * Plays one downloaded music file and lets its offset, end and position be changed while it
 * sounds. The file is registered under its number before OnStart plays it by that number. From
 * then on each update looks up the current performer, hands it the two times that the text fields
 * have set, and keeps the slider and the audio source in step.
 */
#include "foundation/presentation/SoundManagerExample.h"

#include "engine/data/Text.h"
#include "engine/ui/Builder.h"
#include "foundation/content/FileManager.h"
#include "foundation/sound/AudioPerformer.h"
#include "foundation/sound/SoundManager.h"

namespace {

using Lumbra::SoundManager;

constexpr char kMusicFolder[] = "sound/Android/bgm/";

Place Cell(int row, double x, double width)
{
    // Rows lie 30 apart, going down from -50: row 2 is at -110.
    return TopLeft(width, 20).Moved(x, -50 - 30 * row);
}

} // namespace

void SoundManagerExample::OnCreate()
{
    SoundManager::Instance().SetupAudioListener();
    SoundManager::Instance().RegisterCatalogOfBGM(
        {{bgmNo,
          Orvell::FileManager::FileManager::GetPersistentDataPath(kMusicFolder + bgmNo + ".mp3")}});
    BuildPanel();
}

void SoundManagerExample::BuildPanel()
{
    const Builder canvas = Builder(GetObject()).Canvas("MusicPanel").Hidden();
    panel = canvas;
    canvas.Label("PositionLabel", Cell(0, 50, 140), "Position");
    position = canvas.Slider("Position", Cell(0, 150, 200));

    const auto addField = [&](int row, const std::string& name,
                              Seconds SoundManagerExample::* own) {
        canvas.Label(name + "Label", Cell(row, 50, 140), name);
        auto& field = canvas.TextInput(name, Cell(row, 150, 100)).Get<TextInput>();
        field.SetText(NumberText((this->*own).count()));
        field.changed.Wire(this, [this, own](const std::string& text) {
            // Text that is no number, such as a half-typed one, leaves the last good value in
            // force.
            if (const auto seconds = ParseDouble(text)) {
                this->*own = Seconds(*seconds);
            }
        });
    };
    addField(1, "Playback Offset", &SoundManagerExample::playbackOffset);
    addField(2, "Truncate Time", &SoundManagerExample::truncateTime);
}

void SoundManagerExample::OnStart()
{
    SoundManager::Instance().PlayBGM(bgmNo, true);
}

void SoundManagerExample::OnUpdate()
{
    const auto performer = Playing();
    panel->SetActive(static_cast<bool>(performer));
    if (!performer) {
        return;
    }
    performer->playbackOffset = playbackOffset;
    performer->truncateTime = truncateTime;

    AudioSource& source = performer->Source();
    // The slider still holds what the last update left there unless it was dragged. This test must
    // come before SetValue below, which would overwrite the dragged value.
    if (position->Value() != shownPosition) {
        source.SetPosition(Seconds(position->Value()));
    }
    position->SetRange(0, source.Clip()->Length().count());
    position->SetValue(source.Position().count());
    // Read back from the slider and not from the source, so that a value which the slider rounded
    // or limited is not taken for a drag.
    shownPosition = position->Value();
}

Ref<Sonthra::Sound::AudioPerformer> SoundManagerExample::Playing()
{
    const SoundManager& sound = SoundManager::Instance();
    const auto found = sound.PlayingBackBGM().find(sound.LastPlayedBackNameOfBGM());
    // The last piece played may have left the list of playing ones, and then there is no
    // performer.
    return found != sound.PlayingBackBGM().end() ? found->second.audioPerformer : nullptr;
}
