/*
 * Fetches what a battle shows from the game server and carries the requests that battles share.
 * The picture getters differ in path, scale, cut and caching, and pass these to ShowPicture, which
 * notes the wanted path per object, downloads through loadSprite and shows the result only if that
 * path is still the wanted one. Backgrounds and fortune slips come from saved files instead,
 * through ReadSprite. Chat posts and calls to arms judge their answers in IsTaken. battle_type has
 * to be set before a request that goes through Url.
 */
#include "battle/common/link/BattleLink.h"

#include "battle/common/WantedPicture.h"
#include "battle/common/screen/BattleScreen.h"
#include "battle/common/screen/LoadingCover.h"

#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "foundation/content/SavedPictures.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/RequestContainer.h"
#include "foundation/net/WWWClient.h"
#include "foundation/presentation/SpriteCacheList.h"
#include "foundation/sound/SoundMapper.h"
#include "shell/Navigation.h"

#include <algorithm>
#include <array>

using Lumbra::GlobalDefine;

namespace {

constexpr Vec2 kLowerLeft{0, 0};
constexpr float kIconScale = 600;
constexpr float kCutinScale = 260;
constexpr float kBackgroundScale = 500;
constexpr char kCardFolder[] = "card/m/";

/// The whole picture, or as much of `cut` from its lower left corner as the picture holds.
SpritePtr SpriteOf(const Result<TexturePtr>& texture, Vec2 pivot, float pixelsPerUnit, Vec2 cut)
{
    if (!texture) {
        return nullptr;
    }
    const Vec2 size = (*texture)->Size();
    // A cut with either side at zero or below means no cut, which is what FixedCut relies on when
    // sizes are not fixed.
    if (cut.x <= 0 || cut.y <= 0) {
        return Sprite::Whole(*texture, pivot, pixelsPerUnit);
    }
    // Clamped so that the rectangle stays inside the texture: a cut of 120 by 150 on a picture of
    // 100 by 200 takes 100 by 150.
    return Sprite::Cut(*texture, Rect(0, 0, std::min(cut.x, size.x), std::min(cut.y, size.y)),
                       pivot, pixelsPerUnit);
}

/// A torn file is shown once it has been fetched again, when `onFetched` runs.
SpritePtr ReadSprite(std::string_view path, Vec2 pivot, float pixelsPerUnit, Vec2 cut,
                     std::function<void()> onFetched)
{
    const TexturePtr texture = Lumbra::SavedPictures::Read(path, std::move(onFetched)).texture;
    return texture ? SpriteOf(texture, pivot, pixelsPerUnit, cut) : nullptr;
}

// Only the id is encoded; the prefix and suffix go in as they are. Card 12 gives
// "img/card/m/12.jpg".
std::string PicturePath(std::string_view prefix, std::string_view id, std::string_view suffix)
{
    return fmt::format("img/{}{}{}", prefix, PercentEncode(id), suffix);
}

} // namespace

std::string BattleLink::Url(std::string_view path) const
{
    return GlobalDefine::CreateConnectionUrl(fmt::format("{}/{}", battle_type, path));
}

void BattleLink::OnCreate()
{
    // The fresh textures go outside the request layer; they are dropped with what it drops.
    Lumbra::RequestContainer::Dropped().Add(this, [this] {
        // The list is emptied before the first stop, so the loop runs over handles that the member
        // no longer holds.
        for (const RoutineHandle& fetch : std::exchange(freshTextures, {})) {
            fetch.Stop();
        }
    });
}

void BattleLink::DropAwaitedAnswers(const LoadingCover& loading)
{
    Lumbra::RequestContainer::DropUnanswered();
    loading.LoadingIcon->SetActive(false);
}

void BattleLink::GetImg(const Ref<Object>& cardCore, const std::string& cardId, Seconds delay)
{
    Start(ShowPicture(cardCore, {.path = PicturePath(kCardFolder, cardId, ".jpg"),
                                 .pixelsPerUnit = kIconScale,
                                 .isCached = true,
                                 .delay = delay,
                                 .cut = FixedCut({120, 150})}));
}

void BattleLink::CardImgClear()
{
    // With an empty id and suffix this is the common start of the cards' cache keys,
    // "img/card/m/", so combo pictures in the same cache stay.
    const std::string cards = PicturePath(kCardFolder, "", "");
    std::erase_if(spriteCache, [&](const auto& entry) { return entry.first.starts_with(cards); });
}

void BattleLink::GetArtIcon(const Ref<Object>& icon, const std::string& iconId)
{
    Start(ShowPicture(icon,
                      {.path = PicturePath("gvg/gvg_light/art_popup_Popup_image_", iconId, ".jpg"),
                       .pixelsPerUnit = kIconScale,
                       .cut = FixedCut({130, 130})}));
}

void BattleLink::GetSkillIcon(const Ref<Object>& icon, const std::string& iconId)
{
    Start(
        ShowPicture(icon, {.path = PicturePath("gvg/gvg_light/popup_Popup_image_", iconId, ".jpg"),
                           .pixelsPerUnit = kIconScale,
                           .cut = FixedCut({120, 120})}));
}

void BattleLink::GetSkillCutin(const Ref<Object>& cutin, const std::string& cardId)
{
    // This picture is not cached and takes a download each time, so the object is emptied first;
    // otherwise the last skill's cut-in would show until the new one came.
    cutin->Get<Drawable>()->SetSprite(nullptr);
    Start(ShowPicture(cutin, {.path = PicturePath("gvg/cutin/", cardId, "_kakusei.png"),
                              .pixelsPerUnit = kCutinScale,
                              .cut = FixedCut({140, 590})}));
}

void BattleLink::GetComboCutin(const Ref<Object>& cutin, const std::string& cardId)
{
    Start(ShowPicture(cutin, {.path = PicturePath("gvg/cutin/", cardId, "_cutin.png"),
                              .pixelsPerUnit = kCutinScale,
                              .isCached = keepsComboCutins,
                              .cut = FixedCut({320, 68})}));
}

void BattleLink::GetBG(std::string_view path, Vec2 pivot)
{
    // Noted as given, backslashes included, because the callback compares the same unaltered text;
    // only the read below strips them.
    wantedBackground = path;
    // Unless another has been asked for meanwhile, as by the next stage.
    const auto again = Owned(this, [this, path = std::string(path), pivot] {
        if (wantedBackground == path) {
            GetBG(path, pivot);
        }
    });
    if (const SpritePtr picture = ReadSprite(ReplaceAll(path, "\\", ""), pivot, kBackgroundScale,
                                             FixedCut({643, 1100}), again)) {
        Find<Drawable>("bg_1")->SetSprite(picture);
    }
}

void BattleLink::ShowFortuneCard(const std::string& id, Object& target, float pixelsPerUnit,
                                 Vec2 cut, bool keepsShownWhenUnread)
{
    const std::string path = "client_files/gvg/omikuji_omikuji_lv" + id + ".png";
    Drawable& slip = *target.Get<Drawable>();
    WantedPicture::Note(target, id);
    // Unless another slip has been asked for meanwhile.
    const auto again = Owned(target, [=, &target] {
        if (WantedPicture::IsWanted(target, id)) {
            ShowFortuneCard(id, target, pixelsPerUnit, cut, keepsShownWhenUnread);
        }
    });
    if (SpritePtr read = ReadSprite(path, Sprite::kCenter, pixelsPerUnit, cut, again);
        read || !keepsShownWhenUnread) {
        slip.SetSprite(std::move(read));
    }
}

Task<SpritePtr> BattleLink::loadSprite(std::string path, float pixelsPerUnit, Vec2 cut)
{
    const Transfer picture = co_await WWWClient::Get(GlobalDefine::CreateConnectionUrl(path));
    co_return SpriteOf(Texture::Decode(picture.Text()), kLowerLeft, pixelsPerUnit, cut);
}

void BattleLink::LoadCachedThenFresh(const std::string& url,
                                     std::function<void(TexturePtr)> onLoaded)
{
    if (url.empty() || !onLoaded) {
        return;
    }
    // The cached picture is handed over before this method returns, and the download starts all
    // the same, so `onLoaded` has to stand being called twice.
    if (const auto cached = textureCache.find(url); cached != textureCache.end()) {
        onLoaded(cached->second);
    }
    std::erase_if(freshTextures, [](const RoutineHandle& fetch) { return !fetch.IsRunning(); });
    freshTextures.push_back(Start(Refetch(url, std::move(onLoaded))));
}

bool BattleLink::IsComplete(const JsonObject& context)
{
    return std::ranges::all_of(std::array{"deck", "status", "lhs", "rhs"},
                               [&](const char* key) { return bool(context.GetObject(key)); });
}

void BattleLink::moveToMypage()
{
    Lumbra::Navigation::OpenPage("mypage/");
}

Routine BattleLink::LoadSolRect()
{
    // SolRectList gives an empty table until the first load ends, and SolderLoad copies the table
    // in Initialize, so soldiers have to be set up after this.
    const Transfer table =
        co_await WWWClient::Get(GlobalDefine::CreateConnectionUrl("js/util/sol_rect.json"));
    solRectList = SoldierRect::ReadTable(JsonArray::Parse(table.Text()));
}

std::string BattleLink::Revision() const
{
    return NumberText(context.GetObject("general").Get("revision").AsNumber());
}

void BattleLink::NoteBattleNumber(std::string& last, std::string current)
{
    // The exchange stores the new number and gives back the old one to compare: "7" after "7"
    // keeps the sprites, "8" after "7" drops them.
    if (std::exchange(last, current) != current) {
        SpriteCacheList::ClearSpriteList();
    }
}

bool BattleLink::TakeFirstAction(const JsonObject& answer)
{
    const JsonArray actions = answer.GetArray("delta");
    // Without an action, the pending one stays untouched.
    if (!actions.IsEmpty()) {
        delta = actions[0].AsObject();
    }
    return !actions.IsEmpty();
}

Routine BattleLink::ShowPicture(Ref<Object> target, PictureRequest request)
{
    // Noted before the cache is looked at: if A is still downloading when a cached B is asked for,
    // B shows at once and A, on arrival, no longer matches.
    wantedPictures[target->InstanceId()] = request.path;
    // A miss leaves a null entry, and a failed download stores null too; both count as not cached,
    // so the next request downloads again.
    SpritePtr sprite = request.isCached ? spriteCache[request.path] : nullptr;
    if (!sprite) {
        WantedPicture::Await(*target, request.path);
        sprite = co_await loadSprite(request.path, request.pixelsPerUnit, request.cut);
        // The object may have been destroyed during the download, hence the test here and again
        // after the wait.
        if (target) {
            WantedPicture::Arrive(*target, request.path);
        }
        if (request.delay > 0s) {
            co_await Wait(request.delay);
        }
    }
    // Stored even when the target is gone or wants another picture by now, so that the download
    // still serves later requests.
    if (request.isCached) {
        spriteCache[request.path] = sprite;
    }
    if (target && sprite && wantedPictures[target->InstanceId()] == request.path) {
        target->Get<Drawable>()->SetSprite(sprite);
    }
}

Routine BattleLink::Refetch(std::string url, std::function<void(TexturePtr)> onLoaded)
{
    const Transfer picture = co_await Fetch({url});
    const Result<TexturePtr> texture = Texture::Decode(picture.Text());
    // A failed decode hands on null and leaves an older cached texture in place.
    onLoaded(texture ? textureCache[url] = *texture : nullptr);
}

Seconds BattleLink::SecondsOr(const JsonObject& data, std::string_view key, Seconds fallback)
{
    return Seconds(data.GetFloat(key, static_cast<float>(fallback.count())));
}

void BattleLink::MapMusic(const JsonObject& data)
{
    for (const char* cue : {"gvg_bgm", "gvg_bgm_2min", "gvg_siege", "gvgrevive"}) {
        Lumbra::SoundMapper::AddOrReplace(cue, data.GetObject("sound_files").GetString(cue));
    }
}

bool BattleLink::IsAwaited(std::string_view command) const
{
    // Entries stay in the map after their routine has ended, so being found is not enough.
    const auto running = awaited.find(command);
    return running != awaited.end() && running->second.IsRunning();
}

Routine BattleLink::CallMembers(Ref<BattleScreen> screen, std::string called, PostAnswer taken)
{
    const JsonObject answer = co_await WWWClient::GetJson(
        Lumbra::GlobalDefine::CreateConnectionUrl("notification/gvg_push_call/"));
    if (IsTaken(answer, taken)) {
        screen->MessageOpen(called);
    } else {
        screen->ErrorPopUpOpen(answer.GetString("error"));
    }
}

Routine BattleLink::PostChat(Ref<BattleScreen> screen, std::string text, PostAnswer taken,
                             std::function<void(bool taken)> onAnswered)
{
    const JsonObject answer =
        (co_await WWWClient::Post(Url("chat_message_post"), {{"message", text}})).Json();
    const bool isTaken = IsTaken(answer, taken);
    if (!isTaken) {
        screen->ErrorPopUpOpen(answer.Get("error").IsString()
                                   ? answer.GetString("error")
                                   : "チャットメッセージの投稿に失敗しました。");
    }
    // Runs after a refusal as well, and without a test for null, so callers have to pass a
    // handler.
    onAnswered(isTaken);
}

// The same answer can count differently: one with "result" false and an empty "error" is refused
// under Result but taken under AnyButError.
bool BattleLink::IsTaken(const JsonObject& answer, PostAnswer taken)
{
    switch (taken) {
    case PostAnswer::Result:
        return answer.GetBoolean("result");
    case PostAnswer::AnyButError:
        return answer.GetString("error").empty();
    case PostAnswer::Unread:
        break;
    }
    return true;
}

Routine BattleLink::Ask(std::string path, std::function<void(const JsonObject&)> onComplete)
{
    // Waits for the answer even without a handler, so that a command started through StartOnce
    // counts as awaited until then.
    const JsonObject answer = co_await WWWClient::GetJson(Url(path));
    if (onComplete) {
        onComplete(answer);
    }
}
