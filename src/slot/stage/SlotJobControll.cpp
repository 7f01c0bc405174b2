/*
 * Stages one character: Appear puts it at its starting place with the joining animation,
 * PlayAnimation gives it motions and their sounds, and Change sends it away. m_bExist links them:
 * Appear sets it, while Remove and the leaving motion clear it, so motions count only in between.
 */
#include "slot/stage/SlotJobControll.h"

#include "engine/tween/Tween.h"
#include "slot/SlotSoundManager.h"

namespace {

constexpr char kLeaveMotion[] = "job_gvc_nextstage_jump";

} // namespace

void SlotJobControll::Initialize(const JsonObject& entry)
{
    if (!entry.GetBoolean("exist")) {
        SetActive(false);
        return;
    }
    // Job 7 becomes "007".
    Appear(entry.ContainsKey("job_mst_id") ? fmt::format("{:03}", entry.GetInt("job_mst_id")) : "");
}

void SlotJobControll::Appear(const std::string& jobId)
{
    SetJobMstId(jobId);
    Remove();
    // Remembered at the first Appear, because leaving shifts the object by -30. The tweens are
    // killed before the place is restored, or a running exit would go on moving the character.
    m_v3StartPos = m_v3StartPos.value_or(GetObject().Position());
    Tween::KillAll(GetObject());
    GetObject().SetPosition(*m_v3StartPos);
    SetActive(true);
    m_jobAnimation->Play("SC_job_PlayerJoinAnim");
    SlotSoundManager::Instance().PlaySe(SlotSoundManager::kAppear);
    m_bExist = true;
}

void SlotJobControll::PlayAnimation(const std::string& motion)
{
    if (!m_bExist) {
        return;
    }
    m_jobAnimation->Play(motion);
    Start(PlaySoundOf(motion));
    if (motion == kLeaveMotion) {
        m_bExist = false;
        Tween::MoveBy(GetObject(), {0, -30}, 1s).After(0.5s);
    }
}

void SlotJobControll::Remove()
{
    m_bExist = false;
    SetActive(false);
    m_goJobPosition->SetPosition({});
}

void SlotJobControll::Change(const JsonObject& entry)
{
    if (entry.ContainsKey("exist") && !entry.GetBoolean("exist")) {
        PlayAnimation(kLeaveMotion);
    }
}

Routine SlotJobControll::PlaySoundOf(std::string motion)
{
    if (const auto sound = SlotSoundManager::Instance().IsPlayJobSe(motion, m_strControllerName)) {
        co_await Wait(sound->delay);
        SlotSoundManager::Instance().PlaySe(sound->index);
    }
}
