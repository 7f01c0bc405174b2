#pragma once

#include "battle/common/link/IJsonHolder.h"
#include "engine/data/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

#include <map>

class BattleScreen;
struct LoadingCover;

/// What every battle's server link has: the context and the pending action, the soldiers' frame
/// table, the pictures and the ways out. Polling and commands differ, and are each battle's own.
///
/// A picture goes to the drawable of the object that is given, if that is still there by then.
class BattleLink : public Component, public IJsonHolder {
public:
    /// The commands that every battle has, which wait for their answer before they go again.
    static constexpr char kArtCommand[] = "art_fact";
    static constexpr char kChatCommand[] = "chat_message_post";
    /// The row-change panel's list, the change of rows, the deck list and the change of decks.
    static constexpr char kPartyListCommand[] = "change_party_list_fact";
    static constexpr char kPartySequenceCommand[] = "change_party_sequence_fact";
    static constexpr char kDeckListCommand[] = "deck_list_fact";
    static constexpr char kDeckChangeCommand[] = "change_deck_fact";
    /// The battle log's history and the chat log, asked once until they come however often their
    /// panels are shown meanwhile.
    static constexpr char kHistoryRequest[] = "battle_history";
    static constexpr char kChatLogRequest[] = "chat_log";
    /// The fortune panel's count, which it asks again every few seconds while it is open.
    static constexpr char kFortuneCountRequest[] = "gvg_fortune_info";
    static constexpr char kCallCommand[] = "gvg_push_call";
    static constexpr char kRecoveryCommand[] = "recovery_fact";
    static constexpr char kCannonCommand[] = "cannon_fact";
    static constexpr char kRefillCommand[] = "charge_fact";

    const std::vector<SoldierRect>& SolRectList() const override { return solRectList; }
    const JsonObject& ContextData() const { return context; }
    /// The URL of a path under the battle type.
    std::string Url(std::string_view path) const;

    /// A card's picture: from the cache at once, or `delay` after its download.
    void GetImg(const Ref<Object>& cardCore, const std::string& cardId, Seconds delay);
    /// Forgets the cards' pictures, so that each is downloaded again when next asked for.
    void CardImgClear();
    void GetArtIcon(const Ref<Object>& icon, const std::string& iconId);
    void GetSkillIcon(const Ref<Object>& icon, const std::string& iconId);
    /// The two cut-ins have their pivot at the lower left.
    void GetSkillCutin(const Ref<Object>& cutin, const std::string& cardId);
    void GetComboCutin(const Ref<Object>& cutin, const std::string& cardId);
    /// Shows a downloaded file on "bg_1". A missing one leaves the picture as it is.
    void GetBG(std::string_view path, Vec2 pivot = {0, 1});
    /// Shows a fortune slip, centred on its object; an unknown one shows nothing, or, with
    /// `keepsShownWhenUnread`, leaves the slip shown before.
    static void ShowFortuneCard(const std::string& id, Object& target, float pixelsPerUnit = 500,
                                Vec2 cut = {}, bool keepsShownWhenUnread = false);
    /// Downloads a picture by its path on the game server; none if it is not a picture. A `cut`
    /// takes that many pixels from the lower left corner, as far as the picture reaches.
    static Task<SpritePtr> loadSprite(std::string path, float pixelsPerUnit = 100, Vec2 cut = {});
    /// Calls back with the cached picture, if there is one, and again with a fresh download, or
    /// with none when that fails or is no picture. At the battle's end the download is dropped
    /// with what the battle awaits, and calls back no more.
    void LoadCachedThenFresh(const std::string& url, std::function<void(TexturePtr)> onLoaded);

    /// Whether a context has all that a battle is built from.
    static bool IsComplete(const JsonObject& context);

    /// Leaves for the home page; the history stays as it is.
    static void moveToMypage();

    /// At the battle's end, nothing that it still awaits is of use, whatever it asked (a command,
    /// a call to arms, a list, a reload, a picture): all is dropped, the error dialogs that they
    /// have open close, and the wheel that turned for them stops.
    static void DropAwaitedAnswers(const LoadingCover& loading);

    /// Whether a command that went through `StartOnce` under that name still awaits its answer.
    bool IsAwaited(std::string_view command) const;

    /// The first segment of the battle's paths.
    std::string battle_type;
    /// The last "afterContext".
    JsonObject context;
    /// The pending action, until the fighter whom it names takes it and clears this.
    JsonObject delta;

protected:
    void OnCreate() override;
    /// A scene parameter that counts seconds.
    static Seconds SecondsOr(const JsonObject& data, std::string_view key, Seconds fallback);
    /// Points the battle's four music cues at the files that the scene parameters name.
    static void MapMusic(const JsonObject& data);
    /// Starts a command's routine unless one of the same name still awaits its answer, so that a
    /// player has one of each command under way at a time. The routine ends with the answer
    /// handled; the one under way is given back either way.
    template <typename T>
    RoutineHandle StartOnce(std::string_view command, Task<T> routine)
    {
        RoutineHandle& running = awaited[std::string(command)];
        if (!running.IsRunning()) {
            running = Start(std::move(routine));
        }
        return running;
    }
    /// Gets a path under the battle type, and hands the answer on if there is a handler.
    Routine Ask(std::string path, std::function<void(const JsonObject&)> onComplete);
    /// How a battle's server says that it has taken a chat post or a call to arms.
    enum class PostAnswer {
        /// "result" true; any other answer is a refusal.
        Result,
        /// Anything but an answer with a reason in "error".
        AnyButError,
        /// The answer is not read: whatever comes, the request counts as taken.
        Unread,
    };
    /// Calls the absent members to arms. The screen then shows `called`, or the server's refusal.
    Routine CallMembers(Ref<BattleScreen> screen, std::string called, PostAnswer taken);
    /// Posts to the chat. The screen shows a refusal; then `onAnswered` learns whether the server
    /// took the post.
    Routine PostChat(Ref<BattleScreen> screen, std::string text, PostAnswer taken,
                     std::function<void(bool taken)> onAnswered);
    static bool IsTaken(const JsonObject& answer, PostAnswer taken);

    Routine LoadSolRect();
    /// The context's revision, as requests send it back.
    std::string Revision() const;
    /// Drops the cut soldier sprites when this is another battle than the one last booted.
    static void NoteBattleNumber(std::string& last, std::string current);
    /// Whether `answer` has an action; its first one then becomes the pending one.
    bool TakeFirstAction(const JsonObject& answer);

    /// Whether each kind of picture is cut to its one size; otherwise pictures show whole.
    bool cutsFixedSizes = false;
    /// Whether a combo's picture, once downloaded, is kept for the next time it is asked for.
    bool keepsComboCutins = true;

private:
    struct PictureRequest {
        std::string path;
        float pixelsPerUnit;
        bool isCached = false;
        Seconds delay{};
        Vec2 cut{};
    };

    /// The pixels that a picture is cut to, if this battle cuts each kind to one size.
    Vec2 FixedCut(Vec2 size) const { return cutsFixedSizes ? size : Vec2{}; }

    Routine ShowPicture(Ref<Object> target, PictureRequest request);
    Routine Refetch(std::string url, std::function<void(TexturePtr)> onLoaded);

    std::map<std::string, RoutineHandle, std::less<>> awaited;
    std::vector<SoldierRect> solRectList;
    std::map<std::string, SpritePtr> spriteCache;
    std::map<std::string, TexturePtr> textureCache;
    /// The downloads of `LoadCachedThenFresh` still on their way.
    std::vector<RoutineHandle> freshTextures;
    /// The path that each object was last asked to show, so that a slow picture cannot win.
    std::map<int, std::string> wantedPictures;
    /// The background last asked for, so that a torn one fetched again cannot cover a later one.
    std::string wantedBackground;
};
