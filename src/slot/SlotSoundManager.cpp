/*
 * Maps the slot's own sound indexes to catalog numbers and plays them, and finds the sound entry
 * that goes with a character's motion.
 */
#include "slot/SlotSoundManager.h"

#include "foundation/sound/SoundManager.h"

int SlotSoundManager::GetSe(int index) const
{
    return index >= 0 && index < std::ssize(indexArr) ? indexArr[index] : 0;
}

void SlotSoundManager::PlaySe(int index) const
{
    // Numbers of 0 or below play nothing, which silences unknown indexes.
    if (const int number = GetSe(index); number > 0) {
        Lumbra::SoundManager::Instance().PlaySE(std::to_string(number));
    }
}

std::optional<SlotSoundManager::JobSe>
SlotSoundManager::IsPlayJobSe(const std::string& motion, const std::string& character) const
{
    for (const JobSe& entry : jobSeMotion) {
        if (entry.motion == motion || entry.motion == motion + '.' + character) {
            return entry;
        }
    }
    return std::nullopt;
}
