#include "battle/guild/field/ActionSpliterBase.h"

#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/data/Text.h"
#include "engine/ui/Builder.h"
#include "foundation/presentation/EffectAnimationController.h"

namespace {

using Effect = EffectAnimationController;

/// The only job whose meteor has a built-in picture.
constexpr int kMeteorJob = 184;
constexpr Vec2 kMeteorOffset{0.15, -0.182};
constexpr int kFlashOrder = 50;
constexpr Color kOwnName{0.9843137, 0.8784314, 0, 1};

constexpr struct {
    Seconds pause;
    Seconds shown;
} kFlashTimes[] = {{0.5s, 0.167s}, {0s, 0.24s}, {0.22s, 0.4s}};

} // namespace

struct ActionSpliterBase::Flash {
    const char* picture;
    Ref<Object> parent;
    Vec2 position;
    float scale;
};

void ActionSpliterBase::MyState()
{
    if (IsStandIn()) {
        return;
    }
    ActionPlayer::MyState();
    MainClass->uiObjects->SetMaxHP();
    if (Status) {
        Status->FindDescendant("PName")->Get<Label>()->color =
            IsPlayer() ? kOwnName : Color::White();
    }
}

Routine ActionSpliterBase::analyzeAttackDelta(int jobId, int effectCode)
{
    co_await Wait(Style().attackStart);
    popupMessage(kAttackMessage);
    const bool isBeam = Effect::IsEqualType(Effect::TYPE_BEAM, effectCode);
    const bool isMeteor = Effect::IsEqualType(Effect::TYPE_METEOR, effectCode);
    const Ref<Object> target = Target();
    PlayOnFigure(isBeam || isMeteor ? "front_attack_outrange" : "front_attack");
    if (isBeam) {
        if (target) {
            LineUpWith(*target);
        }
        co_await ShowFlashes(Beam());
    } else if (isMeteor && jobId == kMeteorJob && target) {
        co_await ShowFlashes(Meteor(target->Parent(), kMeteorOffset));
    }
}

void ActionSpliterBase::PlaySiegeAttack(int jobId, int)
{
    // Here a code counts only if it is sent as text.
    const int code = ParseInt(currentDelta.GetString("special_charactor_effect")).value_or(0);
    PlaySiegeClip(code);
    if (code == Effect::TYPE_BEAM) {
        After(kFlashTimes[0].pause, [this] { GetObject().SetPosition({}); });
        Start(ShowFlashes(Beam()));
    } else if (code == Effect::TYPE_METEOR && jobId == kMeteorJob) {
        Start(ShowFlashes(Meteor(Find("LeftMeteorHock"), {})));
    }
}

ActionSpliterBase::Flash ActionSpliterBase::Beam() const
{
    return {"Field/beam_flash", GetObject(), {0.5, 0.13}, 0.003};
}

ActionSpliterBase::Flash ActionSpliterBase::Meteor(Ref<Object> target, Vec2 position)
{
    return {"Field/meteor_flash", target, position, 0.35};
}

Routine ActionSpliterBase::ShowFlashes(Flash flash)
{
    for (const auto& time : kFlashTimes) {
        if (time.pause > 0s) {
            co_await Wait(time.pause);
        }
        const Ref<Object> piece = Builder(*flash.parent)
                                      .Sprite("Flash", flash.picture, flash.position)
                                      .Scaled(flash.scale)
                                      .Sorted(SortingLayer::Effects, kFlashOrder);
        piece->DestroyAfter(time.shown);
        co_await Wait(time.shown);
    }
}
