#pragma once

#include "battle/common/SolParam.h"
#include "engine/animation/Animator.h"
#include "foundation/presentation/EffectList.h"

class BattleLink;
class BattleScreen;

/// How a row of fighters plays: its clips, and when the hit and the message come.
struct PlaybackStyle {
    const char* skill;
    const char* skillWithoutCutin;
    const char* art;
    Seconds attackStart;
    Seconds hit;
    Seconds skillMessage;
    Seconds artMessage;
    Seconds siegeMessage;
};

inline constexpr PlaybackStyle kFrontLine{
    "front_skill", "front_skill_no_cutin", "art_start", 0.001s, 2.734s, 4.5s, 3.2s, 3s};
inline constexpr PlaybackStyle kRearLine{
    "back_skill", "back_skill_no_cutin", "back_arts", 0.1s, 3.734s, 3s, 5.2s, 4.244s};

/// Plays the server's actions on one fighter, whose object is named by the member's uid. The player
/// that an action names takes it from the link, tells every fighter how it touches them, acts, and
/// then has the others react. Between actions it keeps the fighter's bar and box up to date.
///
/// Each battle derives its own player, which says where things are and what an attack looks like.
class ActionPlayer : public Component {
public:
    /// Finds the damage read-out of `position` and `attackSide`.
    void DamageObjectSet();
    /// Redraws the status and takes the standing or the fallen pose.
    void ForceDataRefresh();
    /// Notes how an action touches this fighter.
    void MyPlayList(const JsonObject& action);
    /// Plays the reaction to it.
    void PlaySelect();

    // The clips call these.
    virtual void EndFirstAction();
    virtual void deadOrAlive();
    void playArtScreen() { Start(ShowArtTitle()); }
    void afterCare() const { IsAnimation() = false; }

    /// "lhs" or "rhs".
    std::string attackSide;
    /// The slot, from 1.
    int position = 0;
    /// The box with "PName", "StatusHp" and "StatusSp"; may be empty.
    Ref<Object> Status;

protected:
    virtual BattleLink& Link() const = 0;
    virtual BattleScreen& Screen() const = 0;
    /// The battle's flag that an action is playing.
    virtual bool& IsAnimation() const = 0;
    virtual int PlayerId() const = 0;
    /// Those who can be touched by an action, in the order in which they react.
    virtual std::vector<Ref<Object>> Fighters() const = 0;
    /// This fighter's record; null if the battle has none.
    virtual const SolParam* Member() const = 0;
    virtual Routine analyzeAttackDelta(int jobId, int effectCode) = 0;

    virtual const PlaybackStyle& Style() const { return kFrontLine; }
    /// The object that is seen to act, made ready for it.
    virtual Object& Figure() const { return GetObject(); }
    virtual bool TakesAction(const JsonObject& action) const;
    virtual void Dispatch(const std::string& type, int jobId, int effectCode);
    virtual void analyzeSkillDelta();
    virtual void analyzeArtEffectDelta();
    virtual void MyState();
    virtual int ShownHp(const SolParam& member) const { return member.hp; }

    void OnStart() override { ForceDataRefresh(); }

    const std::string& myUID() const { return GetObject().Name(); }
    bool IsPlayersAction() const;
    /// The fighter whom `AttackTarget` names, if any. The panels' entries bear such names too.
    Ref<Object> Target() const;
    void PlayOnFigure(std::string_view state) const;
    /// Plays the skill's clip, with the cut-in if it is the player's own.
    void PlaySkillClip();
    void popupMessage(Seconds delay);
    void skillAttackEffect();
    Routine ShowArtTitle();
    /// Starts a job's special effect, and ends once it is on its way. `shift` moves it from where
    /// its file places it under the root.
    static Routine PlaySpecialEffect(Ref<Object> root, int jobId, int effectCode, std::string mode,
                                     Vec2 shift = {});
    /// The uid of an entry of one of an action's lists, which may be text or a number.
    static std::string UidOf(const JsonObject& entry);

    /// A special attack's flash: the template if one is registered, else the picture.
    struct Flash {
        std::string templatePath;
        std::string picture;
        Ref<Object> parent;
        Vec2 position;
        float scale;
    };
    /// Puts up three flashes one after another, the first `lead` from now. Nothing without a
    /// parent.
    static Routine ShowFlashes(Flash flash, Seconds lead);
    /// Shows and hides an object as `ShowFlashes` puts up its flashes.
    static Routine Blink(Ref<Object> flash, Seconds lead);

    JsonObject currentDelta;
    EffectList EfList;
    int attackDamage = 0;
    /// The uid of the last one whom the latest action hit.
    std::string AttackTarget;
    /// Where a battle has no misses, a hit that is marked as one lands all the same.
    bool readsMisses = true;
    bool groupsDigits = true;

private:
    void OnUpdate() override;
    void TakeAction();
    Routine actionExe(Seconds delay);
    void ActionAttacked(bool isMissed) const;

    Ref<Animator> damageScore;
    bool wasActionPending = false;
};
