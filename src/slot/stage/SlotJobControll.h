#pragma once

#include "slot/stage/JobAnimationBase.h"

/// One of the three characters on the slot's stage.
class SlotJobControll : public Component {
public:
    /// Shows or hides the character as an entry of "chara" says.
    void Initialize(const JsonObject& entry);
    void Appear(const std::string& jobId);
    /// Ignored while the character is absent.
    void PlayAnimation(const std::string& motion);
    void Remove();
    /// Lets the character leave if the entry says that it does not exist.
    void Change(const JsonObject& entry);
    void SetJobMstId(const std::string& jobId) const { m_jobAnimation->Initialize(jobId); }

    Ref<JobAnimationBase> m_jobAnimation;
    Ref<Object> m_goJobPosition;
    std::string m_strControllerName;

private:
    Routine PlaySoundOf(std::string motion);

    bool m_bExist = false;
    std::optional<Vec2> m_v3StartPos;
};
