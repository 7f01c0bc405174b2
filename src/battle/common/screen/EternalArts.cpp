/*
 * Pairs a side's art ids with the image places by index, and loads each new picture in a routine
 * of its own. The place's url links the two methods: Show sets it before the request starts, and
 * Load compares it once the answer is there.
 */
#include "battle/common/screen/EternalArts.h"

#include "battle/common/panels/PanelParts.h"
#include "engine/data/Text.h"
#include "foundation/net/WWWClient.h"

void EternalArts::Show(const JsonObject& side)
{
    const JsonArray ids = side.GetObject("eternal_art").GetArray("eternal_art");
    const JsonObject paths = side.GetObject("eternal_art_img");
    for (std::size_t index = 0; index < places.size(); ++index) {
        Spot& place = places[index];
        const std::string path = paths.GetString(ids[static_cast<int>(index)].AsText());
        place.image->SetEnabled(!path.empty());
        // An empty path hides the image but keeps the url, so the same picture can return without
        // another request.
        if (const std::string url = PanelParts::ServerUrl(path);
            !path.empty() && url != place.url) {
            place.url = url;
            Start(Load(index, url));
        }
    }
}

// Takes an index, as a reference into the vector would not survive an AddPlace during the wait.
Routine EternalArts::Load(std::size_t index, std::string url)
{
    const Transfer answer = co_await WWWClient::Get(url);
    const Result<TexturePtr> texture = Texture::Decode(answer.Text());
    Spot& place = places[index];
    // Show has asked for another picture meanwhile, and this late answer must not replace it.
    if (place.url != url) {
        co_return;
    }
    if (texture) {
        place.image->SetTexture(*texture);
    } else {
        // So that the next context asks again.
        place.url.clear();
    }
}
