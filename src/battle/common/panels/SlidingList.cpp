/*
 * Shows a list of messages that the server's answer gives newest first, while the rows are kept
 * oldest first. Opening the window starts a fade and a request; the answer goes to Receive, which
 * drops rows no longer listed and has AddRow put in the new ones. A row's depth is its final place
 * and is set at once, while InsertTalk moves the view there over several frames, so the two differ
 * during a slide. Icons come apart from the text: AddRow starts a download and ShowIcons, run on
 * updates, hands the picture to the rows.
 */
#include "battle/common/panels/SlidingList.h"

#include "battle/common/panels/PanelParts.h"
#include "engine/core/Time.h"
#include "foundation/net/RequestContainer.h"
#include "foundation/sound/Cue.h"
#include "foundation/util/DateTime.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Seconds FadeTime = 0.5s;
constexpr float FadeDistance = 100;
constexpr float kRowMargin = 85;

std::string FullTime(const DateTime& time)
{
    const DateTime::Fields at = time.Calendar();
    return fmt::format("{}/{}/{} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute,
                       at.second);
}

std::string ShortTime(const DateTime& time)
{
    const DateTime::Fields at = time.Calendar();
    return fmt::format("{}/{} {}:{:02}", at.month, at.day, at.hour, at.minute);
}

} // namespace

// Neither preset sets pollInterval, so with them Poll asks once for each opening.
const SlidingList::Rules SlidingList::kChat{
    .keys = {"insert_date", "message"}, .formatTime = FullTime, .pitch = 180, .speed = 600};
const SlidingList::Rules SlidingList::kLog{
    .keys = {"act_time", "readable_text"}, .formatTime = ShortTime, .speed = 480, .revealAt = 80};

void SlidingList::OnCreate()
{
    // Read before any fade moves the window, since Fade counts its offset from this height.
    defaultPosY = GetObject().Position().y;
    // The icons go outside the request layer; they are dropped with what it drops.
    Lumbra::RequestContainer::Dropped().Add(this, [this] {
        // The exchange empties the map first, so ShowIcons finds no abandoned transfer in it.
        for (const auto& [path, download] : std::exchange(downloads, {})) {
            download.Abandon();
        }
    });
}

void SlidingList::OnEnable()
{
    PanelParts::ShowIfPresent(emptyNote, false);
    fading = Start(FadeIn());
    Start(Poll());
}

void SlidingList::OnDisable()
{
    // Hiding ends the slides, which would leave rows half-way or unseen.
    for (const Row& row : rows) {
        if (row.view) {
            row.view->GetObject().SetAnchoredPosition({0, -row.depth});
            row.view->SetActive(true);
        }
    }
}

void SlidingList::Close()
{
    Lumbra::Cue::PlaySE("SE_POPUP_01");
    // A fade-in still running would set the same opacity and height as the fade-out.
    fading.Stop();
    fading = Start(FadeOut());
}

Routine SlidingList::Poll()
{
    while (true) {
        // An empty well would look like an empty list while a slow answer is on its way. Once
        // an answer has said that there is nothing, the next ones are awaited quietly.
        if (loading && rows.empty() && !(emptyNote && emptyNote->IsActive())) {
            loading->SetActive(true);
        }
        request(Owned(this, [this](const JsonObject& reply) { Receive(reply); }));
        if (rules.pollInterval == 0s) {
            co_return;
        }
        co_await Wait(rules.pollInterval);
    }
}

Routine SlidingList::FadeIn()
{
    co_await Fade(0, 1);
    if (GageEffectObject) {
        GageEffectObject->SetActive(false);
    }
}

Routine SlidingList::FadeOut()
{
    if (GageEffectObject) {
        GageEffectObject->SetActive(true);
    }
    co_await Fade(1, 0);
    SetActive(false);
}

Routine SlidingList::Fade(double from, double to)
{
    const auto show = [this](float alpha) {
        GetObject().GetOrAdd<AlphaGroup>().alpha = alpha;
        GetObject().SetY(defaultPosY - FadeDistance * (1 - alpha));
    };
    for (Seconds elapsed{}; elapsed < FadeTime; elapsed += Time::Delta()) {
        show(Lerp(from, to, elapsed / FadeTime));
        co_await NextFrame();
    }
    // The loop ends once the time is up without showing the end value, so this sets it exactly.
    show(static_cast<float>(to));
}

void SlidingList::Receive(const JsonObject& reply)
{
    PanelParts::ShowIfPresent(loading, false);
    if (!IsLive()) {
        return;
    }
    // An answer without a list keeps the rows; a window left without any says so.
    if (!reply.Get("data").IsArray()) {
        PanelParts::ShowIfPresent(emptyNote, rows.empty());
        return;
    }
    const std::vector<JsonObject> entries = reply.GetArray("data").Objects();
    // Drops the oldest rows until the first one left matches the oldest entry of the answer. With
    // rows A, B, C and an answer E, D, C, B, only A goes.
    while (!rows.empty() &&
           (entries.empty() || rows.front().identity != IdentityOf(entries.back()))) {
        rows.front().view->GetObject().DestroyNow();
        rows.erase(rows.begin());
    }
    // The entries beyond the rows still held are the new ones, added from the oldest up so that
    // the newest ends on top. In the example two rows remain against four entries, so i takes 1
    // and then 0, for D and then E.
    for (std::size_t i = entries.size() - std::min(rows.size(), entries.size()); i-- > 0;) {
        AddRow(entries[i]);
    }
    contents->SetHeight(
        rows.empty() ? 0 : rows.front().depth + rows.front().view->GetObject().Size().y);
    PanelParts::ShowIfPresent(emptyNote, rows.empty());
}

std::string SlidingList::IdentityOf(const JsonObject& entry) const
{
    return entry.GetString(rules.keys.time) + '\n' + entry.Get("uid").AsText() + '\n' +
           entry.GetString(rules.keys.text);
}

void SlidingList::AddRow(const JsonObject& entry)
{
    MessageRow& view = MessageRow::Build(*contents, isOwn(entry));
    view.SetActive(false);
    view.Initialize(entry, rules.keys, rules.formatTime);
    const float height = rules.pitch > 0 ? rules.pitch : view.FitToText(kRowMargin);
    view.GetObject().SetHeight(height);

    const std::string icon = entry.GetString("img");
    if (ImgTexture.try_emplace(icon).second) {
        downloads.emplace(icon, Transfer({.url = PanelParts::ServerUrl(icon)}));
    }
    for (Row& row : rows) {
        row.depth += height;
    }
    // Comes before the push, so that the copy holds just the older rows and the new one does not
    // push itself.
    Start(InsertTalk(height, rows, view));
    rows.push_back({view, IdentityOf(entry), icon});
}

// Slides overlap when an answer brings several rows. Each moves its own copy of the list by its
// own height, and the moves add up to depth. Views may be destroyed meanwhile, hence the checks.
// At 600 units a second, a chat row of 180 takes 0.3 seconds.
Routine SlidingList::InsertTalk(float space, std::vector<Row> older, Ref<MessageRow> added)
{
    while (space > 0 && !older.empty()) {
        const float step = std::min(space, static_cast<float>(Time::Delta() / 1s) * rules.speed);
        space -= step;
        for (const Row& row : older) {
            if (row.view) {
                row.view->GetObject().MoveBy({0, -step});
            }
        }
        if (added && space <= rules.revealAt) {
            added->SetActive(true);
        }
        co_await NextFrame();
    }
    if (added) {
        added->SetActive(true);
    }
}

void SlidingList::ShowIcons()
{
    std::erase_if(downloads, [this](const auto& download) {
        const auto& [path, transfer] = download;
        if (transfer.Succeeded()) {
            if (const Result<TexturePtr> texture = Texture::Decode(transfer.Text())) {
                ImgTexture[path] = *texture;
            }
        }
        // A failed transfer is removed too; its empty entry in ImgTexture stays, which keeps
        // AddRow from asking again.
        return transfer.IsDone();
    });
    for (const Row& row : rows) {
        if (!row.view->uiIcon->GetSprite()) {
            row.view->uiIcon->SetTexture(ImgTexture[row.textureKey]);
        }
    }
}
