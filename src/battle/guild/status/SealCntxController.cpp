/*
 * Keeps the members' seals by uid, and fills images from a table of sprites keyed by path. Parse
 * turns the server's entries into picture names, from which LoadSealIcon later builds a path. All
 * loading ends in LoadSeal, which shows a cached sprite at once or starts a download through the
 * holder. The table is a service because the loaders are static and have no instance to keep it
 * in; OnStart empties it.
 */
#include "battle/guild/status/SealCntxController.h"

#include "battle/common/WantedPicture.h"
#include "engine/core/Services.h"
#include "engine/data/Text.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace {

struct SealSprites {
    std::map<std::string, SpritePtr> byPath;
};

/// The server sends anything too short to be a name for a place that holds no seal.
std::string SealName(const JsonValue& seal)
{
    // The quotes count: a name of 12 characters measures 14 and passes, one of 11 measures 13 and
    // gives the placeholder.
    constexpr int kShortestQuotedName = 14;
    const std::string form = seal.ToString();
    return Utf16Length(form) < kShortestQuotedName ? "seal_img10102" : ReplaceAll(form, "\"", "");
}

} // namespace

void SealCntxController::OnStart()
{
    Service<SealSprites>().byPath.clear();
}

const SealCntx* SealCntxController::Search(int uid) const
{
    const auto entry = sealCntxList.find(uid);
    return entry == sealCntxList.end() ? nullptr : &entry->second;
}

SealCntx& SealCntxController::SearchOrCreate(int uid)
{
    // An existing entry is returned untouched, with its hero type and seals.
    return sealCntxList.try_emplace(uid, SealCntx{.uid = uid}).first->second;
}

void SealCntxController::Parse(const JsonObject& answer)
{
    const JsonArray view = answer.GetArray("seal_view_info");
    if (!view) {
        return;
    }
    // Only the names are cleared. The entries stay, so hero types survive and pointers from Search
    // remain valid.
    for (auto& [uid, member] : sealCntxList) {
        member.sealImgList.clear();
    }
    for (const JsonObject& element : view.Objects()) {
        std::vector<std::string> names;
        for (const JsonValue& seal : element.GetArray("seals")) {
            names.push_back(SealName(seal));
        }
        SearchOrCreate(element.GetInt("uid")).sealImgList = std::move(names);
    }
}

RoutineHandle SealCntxController::LoadSeal(IGuildPanelLink& holder, const Ref<Image>& image,
                                           const std::string& path)
{
    // On its way until it is shown, so that a panel showing it closes when the end drops it.
    WantedPicture::Await(image->GetObject(), path);
    // An unknown path gets a null entry here, which counts as not cached, as does a download that
    // brought no sprite.
    if (const SpritePtr cached = Service<SealSprites>().byPath[path]) {
        image->SetSprite(cached);
        WantedPicture::Arrive(image->GetObject(), path);
        return {};
    }
    return holder.loadSpriteRoutine(path, [image, path](const SpritePtr& sprite) {
        Service<SealSprites>().byPath[path] = sprite;
        // The image may be gone or want another picture by now. The sprite is cached either way,
        // but a late answer must not replace a newer picture.
        if (image && WantedPicture::IsWanted(image->GetObject(), path)) {
            image->SetSprite(sprite);
            WantedPicture::Arrive(image->GetObject(), path);
        }
    });
}

RoutineHandle SealCntxController::LoadSealIcon(IGuildPanelLink& holder, const Ref<Image>& image,
                                               std::string_view name)
{
    return LoadSeal(holder, image, fmt::format("img/gvg/gvg_seal/{}.jpg", PercentEncode(name)));
}

RoutineHandle SealCntxController::LoadSealHeroType(IGuildPanelLink& holder, const Ref<Image>& image,
                                                   int heroType)
{
    return LoadSeal(holder, image, fmt::format("img/icon/hero/type{}.png", heroType));
}
