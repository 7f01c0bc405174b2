#pragma once

#include "engine/data/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "foundation/presentation/SpriteMetaData.h"

/// Plays a soldier job's special effect from its data file, then destroys its object. It also does
/// so when the effect cannot be loaded, or is hidden along with its fighter.
class EffectAnimationController : public Component {
public:
    static constexpr bool kCopyable = true;
    static constexpr char kTemplatePath[] = "Prefab/SCEffect";

    enum TYPE { TYPE_NONE, TYPE_BEAM, TYPE_METEOR, TYPE_MAX };

    /// A code below 100 is its own type; a higher one has the type in its thousands.
    static bool IsEqualType(TYPE type, int code);

    /// The template at kTemplatePath.
    static void Build(Object& effect);
    /// Makes an object of that template, which waits for Initialize.
    static EffectAnimationController& Create();

    /// Loads the effect `code` of a job, to play under `root`. It ends a frame after the texture
    /// has been asked for, not when the effect has played. The code "0" stands for no effect.
    Routine Initialize(Ref<Object> root, std::string jobId, std::string code, std::string gameMode);
    /// The same with the effect's file at hand.
    Routine Initialize(JsonObject json, Ref<Object> root, std::string jobId);

    /// On a child, which the steps move.
    Ref<SpriteRenderer> m_spriteRenderer;
    /// Added to the position from the effect's file when the effect is placed under its root.
    Vec2 m_vecShift;

private:
    /// One step of the effect.
    struct Pattern {
        std::string strGameMode;
        int iIndex = 0;
        Seconds fTime{};
        Vec2 pos;
        Vec2 scale;
    };

    void OnDisable() override;

    Task<JsonObject> ReadEffectFile();
    void ReadSetup(const JsonObject& json);
    Vec2 ModeVector(const JsonObject& json, std::string_view key, Vec2 whenMissing) const;
    Routine LoadAndPlay(Ref<Object> root, std::string jobId);
    void Place(Object& root);
    Routine PlaySteps(TexturePtr texture);

    std::string m_strSpecialCharactorEffect;
    std::string m_strGameMode;
    std::vector<SingleCampaign::SpriteMetaData> m_spriteMetaArr;
    std::vector<Pattern> m_actionPatternList;
    Vec2 m_vecPosition;
    Vec2 m_vecScale;
    bool m_bAutoRelease = false;
};
