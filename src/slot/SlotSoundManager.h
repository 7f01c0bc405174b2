#pragma once

#include "foundation/platform/SingletonComponent.h"

/// Turns the slot's own sound indexes, and its characters' motions, into sounds of the catalog.
class SlotSoundManager : public Orvell::Common::SingletonComponent<SlotSoundManager> {
public:
    /// The indexes that the code itself plays. The server and the scene know more.
    enum Index { kStake = 0, kReelStart = 1, kGaugeFull = 6, kCountUp = 7, kAppear = 9 };

    struct JobSe {
        /// A motion, or "motion.character" for one character only.
        std::string motion;
        int index = 0;
        Seconds delay{};
    };

    /// The catalog number; 0 for an index that the table lacks.
    int GetSe(int index) const;
    void PlaySe(int index) const;
    std::optional<JobSe> IsPlayJobSe(const std::string& motion, const std::string& character) const;

    std::vector<int> indexArr;
    std::vector<JobSe> jobSeMotion;
};

/// Plays a slot sound when a clip asks.
struct EventAnimationSe : Component {
    void OnGaugeUpSound()
    {
        if (m_bPlaySe) {
            SlotSoundManager::Instance().PlaySe(m_iSoundIndex);
        }
    }

    bool m_bPlaySe = true;
    int m_iSoundIndex = 0;
};
