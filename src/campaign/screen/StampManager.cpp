/*
 * Turns a server list of names into a grid of tappable pictures, and keeps the names last tapped
 * in the stored settings. The list arrives asynchronously; laying it out fills a dictionary of
 * sprites, from which the grid, the recent row and outside lookups by name are all served. A tap
 * posts the name as a chat message and then records it. The recent row is rebuilt only when the
 * panel is opened, so it needs the dictionary to be there first.
 */
#include "campaign/screen/StampManager.h"

#include "campaign/field/SoundManager.h"
#include "campaign/room/BehaviourController.h"
#include "engine/data/StoredSettings.h"
#include "engine/ui/Builder.h"
#include "foundation/content/SavedPictures.h"

#include <algorithm>
#include <cmath>

namespace SingleCampaign {

namespace {

constexpr char kHistoryKey[] = "STAMP_HISTORY";
constexpr int kTextureSize = 128;
constexpr int kColumns = 4;
constexpr int kMargin = 24;
constexpr int kBottomMargin = 100;
constexpr int kPitch = StampManager::STAMP_SIZE + kMargin;

// Offsets run from the upper left corner, with y negative downwards. The pitch is 130 + 24 = 154,
// so column 1, row 1 lies at (178, -178).
Vec2 CellPosition(int column, int row)
{
    return Vec2(kMargin + kPitch * column, -(kMargin + kPitch * row));
}

/// A torn stamp is fetched again, and `onFetched` runs once that has ended.
SpritePtr ReadStamp(const std::string& name, std::function<void()> onFetched)
{
    // A stamp's name is a file name alone, even where a path would stay inside the folder.
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
        // Refused before any read, so `onFetched` does not run for such a name.
        return nullptr;
    }
    const TexturePtr texture =
        Lumbra::SavedPictures::Read("img/usolo/stamp/" + name + ".png", std::move(onFetched))
            .texture;
    return texture ? Sprite::Cut(texture, Rect(0, 0, kTextureSize, kTextureSize)) : nullptr;
}

/// The oldest comes first.
std::vector<std::string> getStampHistoryFromSettings()
{
    return JsonArray::Parse(Service<StoredSettings>().GetString(kHistoryKey)).Strings();
}

void setStampHistoryToSettings(const std::string& name)
{
    std::vector<std::string> history = getStampHistoryFromSettings();
    // Taking out an earlier entry keeps a name from appearing twice and lets a reused stamp move
    // to the end, the newest place.
    std::erase(history, name);
    history.resize(std::min<std::size_t>(history.size(), StampManager::STAMP_HISTORY_LENGTH - 1));
    history.push_back(name);
    const JsonArray stored(std::vector<JsonValue>(history.begin(), history.end()));
    Service<StoredSettings>().SetString(kHistoryKey, stored.ToString());
}

} // namespace

void StampManager::OnCreate()
{
    Service<Ref<StampManager>>() = this;
    // Kept now because updateStampHistoryArea later moves this object, to 0 when there is no
    // history, and needs the first place to put it back.
    historyAreaHeight = LineUpWrapper->AnchoredPosition().y;
}

void StampManager::SetStamps()
{
    Controller->SendAsynchonusStampList(
        Owned(this, [this](const JsonArray& names) { LayOut(names); }));
}

void StampManager::LayOut(const JsonArray& names)
{
    // A failed answer leaves the stamps and dictionary of an earlier layout untouched.
    if (!names) {
        Log::Error("/stamp_api/stamp_listが異常です");
        return;
    }
    StampDictionary.emplace();
    LineUpWrapper->DestroyChildrenNow();
    // Several torn stamps may each call this back. The first call starts a new layout and raises
    // the counter, so the others from the old layout no longer match and do nothing.
    const auto again = Owned(this, [this, names, layout = ++layouts] {
        if (layout == layouts) {
            LayOut(names);
        }
    });
    int placed = 0;
    for (int position = 0; position < names.Length(); ++position) {
        if (!names[position].IsString()) {
            continue;
        }
        const std::string name = names[position].AsString();
        SpritePtr picture = ReadStamp(name, again);
        if (!picture) {
            Log::Error("{}のtexture生成に失敗しています", name);
            continue;
        }
        (*StampDictionary)[name] = std::move(picture);
        CreateStampObject(*LineUpWrapper, name, true)
            .SetAnchoredPosition(CellPosition(placed++ % kColumns, position / kColumns));
    }
    const int rows = 1 + placed / kColumns;
    totalStampLineUpHeight = static_cast<float>(kPitch * rows);
    Scroll->SetHeight(totalStampLineUpHeight);
    LineUpWrapper->SetHeight(totalStampLineUpHeight);
}

// Before the first list has arrived there is no dictionary, and every name gives null.
SpritePtr StampManager::FindStampByName(const std::string& name) const
{
    return StampDictionary && StampDictionary->contains(name) ? StampDictionary->at(name) : nullptr;
}

// The picture comes from the dictionary, so a name must be entered there before its object is
// made.
Object& StampManager::CreateStampObject(Object& parent, const std::string& name, bool canSend)
{
    const Builder stamp =
        Builder(parent).Image(name, TopLeft(STAMP_SIZE, STAMP_SIZE), FindStampByName(name));
    if (canSend) {
        stamp.OnClick(this, [this, name] { stamp_OnClick(name); });
    }
    return stamp.GetObject();
}

void StampManager::DispStamp()
{
    Wrapper->SetActive(!Wrapper->IsActive());
    if (Wrapper->IsActive() && StampDictionary) {
        updateStampHistoryArea();
    }
}

// The recent row on screen stays as it is; the new order appears when the panel is next opened.
void StampManager::stamp_OnClick(const std::string& name)
{
    Sound::PlaySE("SE_CS_tap_001");
    postStamp(name);
    setStampHistoryToSettings(name);
}

void StampManager::postStamp(const std::string& name) const
{
    Controller->EmitChatMessagePost(name);
}

void StampManager::updateStampHistoryArea()
{
    const std::vector<std::string> history = getStampHistoryFromSettings();
    const float lineUpY = history.empty() ? 0 : historyAreaHeight;
    RecentlyUsingWrapper->SetActive(!history.empty());
    LineUpWrapper->SetAnchoredPosition({0, lineUpY});
    Scroll->SetHeight(std::abs(lineUpY) + totalStampLineUpHeight + kBottomMargin);

    historyStamps->DestroyChildrenNow();
    const int count = std::min(STAMP_HISTORY_LENGTH, static_cast<int>(history.size()));
    for (int column = 0; column < count; ++column) {
        // The history ends with the newest, so it is read backwards: of three names a, b, c,
        // column 0 shows c and column 2 shows a. A name without a loaded picture leaves its column
        // empty.
        if (const std::string& name = history[count - 1 - column]; FindStampByName(name)) {
            CreateStampObject(*historyStamps, name, true)
                .SetAnchoredPosition(CellPosition(column, 0));
        }
    }
}

} // namespace SingleCampaign
