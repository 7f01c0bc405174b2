/*
 * Loads one effect's settings and its job's texture, then steps a child sprite through slices of
 * that texture. Both Initialize overloads meet in the second, which fills the members through
 * ReadSetup and starts LoadAndPlay as a routine of its own. LoadAndPlay places the object and
 * plays the steps, and the object is destroyed at the end of every path through it. The effect
 * code and game mode have to be stored before the settings are read, because ReadEffectFile,
 * ModeVector and PlaySteps take them from the members.
 */
#include "foundation/presentation/EffectAnimationController.h"

#include "engine/net/Transfer.h"
#include "foundation/content/FileManager.h"
#include "foundation/content/TextureLoader.h"
#include "foundation/defines/GlobalDefine.h"

#include <fmt/core.h>

#include <utility>

namespace {

using Lumbra::GlobalDefine;
using Orvell::FileManager::FileManager;
using SingleCampaign::TextureLoader;

constexpr char kFolder[] = "client_files/effect";
constexpr std::string_view kNoEffect = "0";
constexpr Vec2 kFullSize{1, 1};

/// Effects of one code and job share a loader, and so a texture, for as long as the scene lasts.
Ref<TextureLoader> LoaderFor(const std::string& code, const std::string& jobId)
{
    // The name is the key by which later effects find this loader, so it has to hold both the code
    // and the job.
    const auto name = fmt::format("TextureLoader.effect_type_{}.job_mst_id_{}", code, jobId);
    const auto known = Find<TextureLoader>(name);
    return known ? known : Ref<TextureLoader>(TextureLoader::Create(name, 1));
}

} // namespace

// The division drops the remainder: 2005 gives 2, TYPE_METEOR, while a plain 2 is compared as it
// stands. Codes from 100 to 999 give 0, TYPE_NONE.
bool EffectAnimationController::IsEqualType(TYPE type, int code)
{
    constexpr int kFirstCompoundCode = 100;
    constexpr int kCodesPerType = 1000;
    return type == (code >= kFirstCompoundCode ? code / kCodesPerType : code);
}

void EffectAnimationController::Build(Object& effect)
{
    auto& renderer = effect.AddChild("Sprite").Add<SpriteRenderer>();
    renderer.layer = SortingLayer::Effects;
    effect.Add<EffectAnimationController>().m_spriteRenderer = renderer;
}

EffectAnimationController& EffectAnimationController::Create()
{
    return *Instantiate("SCEffect", Build).Get<EffectAnimationController>();
}

// The strings are taken by value because the routine still needs them after it has been suspended,
// when the caller's own may be gone. The code "0", a failed transfer and empty settings all end at
// the same test, which destroys the object.
Routine EffectAnimationController::Initialize(Ref<Object> root, std::string jobId, std::string code,
                                              std::string gameMode)
{
    m_strSpecialCharactorEffect = code;
    m_strGameMode = gameMode;
    JsonObject json;
    if (code != kNoEffect) {
        json = co_await ReadEffectFile();
    }
    if (!json) {
        GetObject().Destroy();
        co_return;
    }
    co_await Initialize(json, root, jobId);
}

// This overload sets neither the code nor the game mode. On a fresh component the mode is
// therefore empty, and steps bound to a mode are skipped.
Routine EffectAnimationController::Initialize(JsonObject json, Ref<Object> root, std::string jobId)
{
    ReadSetup(json);
    Start(LoadAndPlay(root, jobId));
    co_await NextFrame();
}

void EffectAnimationController::OnDisable()
{
    StopAllRoutines();
    GetObject().Destroy();
}

// A saved copy in the persistent data path wins, and then nothing is fetched. A failed transfer
// gives an empty object, which Initialize takes as no effect.
Task<JsonObject> EffectAnimationController::ReadEffectFile()
{
    const auto path =
        fmt::format("{}/special_chara_effect_{}.json", kFolder, m_strSpecialCharactorEffect);
    if (const auto saved = FileManager::ReadBinary(FileManager::GetPersistentDataPath(path))) {
        co_return JsonObject::Parse(*saved);
    }
    const Transfer transfer = co_await Fetch({GlobalDefine::CreateConnectionUrl(path)});
    co_return transfer.Succeeded() ? transfer.Json() : JsonObject();
}

void EffectAnimationController::ReadSetup(const JsonObject& json)
{
    m_vecPosition = ModeVector(json, "position", {});
    m_vecScale = ModeVector(json, "scale", kFullSize);
    m_bAutoRelease = json.GetBoolean("autorelease");

    // Both lists are cleared first, so that a second reading replaces the slices and steps instead
    // of adding to them. Slices are kept one for one, even empty ones, because a step's index
    // counts them; empty steps can be dropped.
    m_spriteMetaArr.clear();
    for (const JsonObject& slice : json.GetArray("sprite_data").Objects()) {
        m_spriteMetaArr.push_back(
            {{slice.GetFloat("x"), slice.GetFloat("y"), slice.GetFloat("w"), slice.GetFloat("h")},
             {slice.GetFloat("pivot_x"), slice.GetFloat("pivot_y")}});
    }
    m_actionPatternList.clear();
    for (const JsonObject& step : json.GetArray("action_data").Objects()) {
        if (step) {
            m_actionPatternList.push_back(
                {step.GetString("gamemode"), step.GetInt("index"), Seconds(step.GetFloat("time")),
                 ModeVector(step, "position", {}), ModeVector(step, "scale", kFullSize)});
        }
    }
}

/// A member that has neither this game mode nor "default" is zero, even a scale.
Vec2 EffectAnimationController::ModeVector(const JsonObject& json, std::string_view key,
                                           Vec2 whenMissing) const
{
    if (!json.ContainsKey(key)) {
        return whenMissing;
    }
    const JsonObject byMode = json.GetObject(key);
    const JsonObject vector =
        byMode.GetObject(byMode.ContainsKey(m_strGameMode) ? m_strGameMode : "default");
    return {vector.GetFloat("x"), vector.GetFloat("y")};
}

Routine EffectAnimationController::LoadAndPlay(Ref<Object> root, std::string jobId)
{
    // The callback writes into this local, which lives as long as the routine does. It stays null
    // if no texture is delivered.
    TexturePtr texture;
    const auto keep = [&texture](TexturePtr loaded) { texture = std::move(loaded); };
    co_await LoaderFor(m_strSpecialCharactorEffect, jobId)
        ->LoadTexture(GlobalDefine::CreateConnectionUrl(""), kFolder,
                      fmt::format("job_mst_id_{}.png", jobId), keep);
    // The invisible texture counts as no picture. A null root is noticed only here, and also ends
    // the effect without playing it.
    if (texture && texture != TextureLoader::InvisibleSmallTexture() && root) {
        Place(*root);
        co_await PlaySteps(texture);
    }
    GetObject().Destroy();
}

void EffectAnimationController::Place(Object& root)
{
    Object& effect = GetObject();
    // The scale and position are set under the root, so they count from it. Only then may auto
    // release detach the object with its world pose kept; it stays where it was placed and no
    // longer follows the root.
    effect.SetParent(root);
    effect.SetScale(m_vecScale);
    effect.SetPosition(m_vecPosition + m_vecShift);
    if (m_bAutoRelease) {
        effect.SetParent(nullptr, Object::Pose::KeepWorld);
    }
}

// The loop keeps its place in the step list across waits, so the list must not change while it
// runs. A step for another mode is skipped without taking any time.
Routine EffectAnimationController::PlaySteps(TexturePtr texture)
{
    for (const Pattern& step : m_actionPatternList) {
        if (!step.strGameMode.empty() && step.strGameMode != m_strGameMode) {
            continue;
        }
        if (step.iIndex >= 0 && std::cmp_less(step.iIndex, m_spriteMetaArr.size())) {
            const auto& slice = m_spriteMetaArr[static_cast<std::size_t>(step.iIndex)];
            m_spriteRenderer->GetObject().SetPosition(step.pos);
            m_spriteRenderer->GetObject().SetScale(step.scale);
            m_spriteRenderer->SetSprite(Sprite::Cut(texture, slice.rect, slice.pivot));
        } else {
            // An index without a slice, such as -1, shows nothing for the step's time, which makes
            // it a pause.
            m_spriteRenderer->SetSprite(nullptr);
        }
        co_await Wait(step.fTime);
    }
}
