#pragma once

#include "slot/reels/HitInfo.h"

namespace Kavrel {

/// How the machine comes and goes, shows off, and celebrates a win.
class SlotEffectManager {
public:
    /// What a winning holder does.
    struct SymbolHitEffect {
        /// Holders further along the line, by `position`, start later.
        Tween Play(SymbolHolder& holder, int position) const;

        int ifChainsAtLeast = 0;
        Ref<Symbol> ifSymbolMatches;
        Seconds duration{};
        Seconds delay = 0.1s;
        Vec2 scale{1, 1};
        Ease scaleEase = Ease::OutQuad;
        float rotation = 0;
        Ease rotationEase = Ease::OutQuad;
    };

    /// What a winning line does.
    struct LineHitEffect {
        Tween Play(Line& line, Seconds duration) const;

        /// Shows the hits after the round, without holding it up.
        bool displayAsPlayback = false;
        bool drawLine = true;
        Vec2 iconScale{1.5, 1.5};
        Ease iconScaleEase = Ease::OutQuad;
        Ease iconColorEase = Ease::OutQuad;
        Ease pathColorEase = Ease::OutQuad;
    };

    struct LineSwitchEffect {
        void Play(Line& line) const;

        Seconds iconDuration = 1s;
        Ease iconColorEase = Ease::OutQuad;
        Seconds pathDuration = 2s;
        Ease pathColorEase = Ease::OutQuad;
    };

    /// The whole machine's way in or out. `fade` and `scale` are its look while it is away.
    struct EffectTransition {
        enum class Way { In, Out };

        void Play(CustomSlot& slot, Way way, const std::function<void()>& completion) const;

        bool disableTransition = true;
        /// By default the slot's own object.
        Ref<Object> target;
        Seconds duration{};
        Seconds wait{};
        float fade = 0;
        Ease fadeEase = Ease::OutQuad;
        Vec2 scale;
        Ease scaleEase = Ease::OutQuad;
        float rotation = 0;
        Ease rotationEase = Ease::OutQuad;
    };

    struct IntroEffect {
        enum class IntroType { None, Demo };

        void Play(CustomSlot& slot);

        bool playOnlyOnce = false;
        IntroType introType = IntroType::None;
        Seconds wait{};
        Seconds duration{};
        Seconds delay{};
        float rotation = 0;
        Ease rotationEase = Ease::OutQuad;
        int vibrato = 10;
        float elasticity = 1;
        bool isPlayed = false;
    };

    explicit SlotEffectManager(CustomSlot& slot) : slot(slot) {}

    /// The effect for the longest chain that the hit reaches, its own symbol's before the general
    /// ones. Null only when there are no effects.
    const SymbolHitEffect* GetHitEffect(const HitInfo& hit);
    Tween IlluminateLines(Seconds duration, int times) const;

    /// Lifts a winning holder over the others while its effect plays.
    bool changeParentOfHitSymbol = true;
    EffectTransition transitionIn;
    EffectTransition transitionOut;
    IntroEffect introAnimation;
    LineSwitchEffect lineSwitchEffect;
    LineHitEffect lineHitEffect;
    std::vector<SymbolHitEffect> symbolHitEffects;

private:
    CustomSlot& slot;
};

} // namespace Kavrel
