/*
 * Turns a name into a playing sound. Play finds the catalog item, asks the clip pool for its clip,
 * and in the callback takes a performer, tracks it and runs the caller's starter. playing_ has one
 * entry for a name, which the performer's Released event removes, whether the sound ended, was
 * stopped or gave way to another. CreatePools has to run before Play, which uses both pools
 * unchecked.
 */
#include "foundation/sound/SoundChannel.h"

#include "engine/scene/Object.h"
#include "foundation/sound/AudioClipPool.h"
#include "foundation/sound/AudioPerformerPool.h"

namespace Lumbra {

using namespace Sonthra::Sound;

void SoundChannel::CreatePools(Object& parent)
{
    const std::string name = spec_.name;
    clips_ = parent.AddChild("Sonthra.Sound.AudioClipPool." + name)
                 .Add<AudioClipPool>(spec_.clipCapacity);
    performers_ = parent.AddChild("Sonthra.Sound.AudioPerformerPool." + name)
                      .Add<AudioPerformerPool>(spec_.sourceCapacity);
}

void SoundChannel::Register(const std::vector<SoundCatalogItem>& items)
{
    // The table is moved out before the loop because each Release runs the handler from Track,
    // which erases from playing_ and would invalidate the iterator.
    for (const auto& [name, sound] : std::exchange(playing_, {})) {
        sound.audioPerformer->Release();
    }
    for (const SoundCatalogItem& item : items) {
        catalog_[item.name] = item;
    }
}

void SoundChannel::Play(const std::string& name, bool infiniteLoop, Starter start)
{
    const auto listed = catalog_.find(name);
    if (listed == catalog_.end()) {
        return;
    }
    const SoundCatalogItem& item = listed->second;
    // The callback can run in a later frame, so it holds copies of the item, the flag and the
    // starter.
    clips_->FindOrLoadOne(item.path, Owned(this, [=, this](const SharedAudioClip& clip) {
                              const auto setUp = [&](AudioPerformer& performer) {
                                  performer.Source().SetClip(clip);
                                  performer.Source().loop = infiniteLoop;
                              };
                              // With a sourceCapacity of 1, this releases the current sound, and
                              // its entry is gone before Track adds the new one.
                              AudioPerformer& performer = performers_->StealOrFindAvailableOne(
                                  setUp, AudioPerformerPool::StealLogic::FIFO);
                              Track({performer, item, infiniteLoop});
                              start(performer);
                          }));
}

void SoundChannel::Track(const PlayingBackSound& sound)
{
    const std::string& name = sound.catalogItem.name;
    playing_[name] = sound;
    sound.audioPerformer->Finished.Add(
        this, [loop = sound.infiniteLoop](AudioPerformer& performer) {
            // Jumping back also takes the position away from the end, so Finished is not raised
            // again in the next frame. An offset of 0.01 s and a truncate of 0.15 s make a 60 s
            // clip repeat from 0.01 s to about 59.85 s.
            if (loop) {
                performer.Source().SetPosition(performer.playbackOffset);
            } else {
                performer.Release();
            }
        });
    sound.audioPerformer->Released.Add(this,
                                       [this, name](AudioPerformer&) { playing_.erase(name); });
}

void SoundChannel::Stop(const std::string& name)
{
    // A name that is not in playing_ is ignored. The entry needs no erasing here, as the Released
    // handler does it.
    if (const auto performer = PerformerOf(name)) {
        performer->Release();
    }
}

void SoundChannel::Pause(const std::string& name)
{
    if (const auto performer = PerformerOf(name)) {
        performer->Pause();
    }
}

void SoundChannel::Resume(const std::string& name)
{
    if (const auto performer = PerformerOf(name); performer && !IsSwitchedOff()) {
        performer->Resume();
    }
}

Ref<AudioPerformer> SoundChannel::PerformerOf(const std::string& name) const
{
    const auto found = playing_.find(name);
    return found == playing_.end() ? nullptr : found->second.audioPerformer;
}

} // namespace Lumbra
