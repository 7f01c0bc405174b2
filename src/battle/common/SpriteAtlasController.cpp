/*
 * Loads numbered pictures from an atlas and shows them in turn on a drawable. LoadAtlas must come
 * before Play, which hands copies of the target and the frames to a routine, so a later LoadAtlas
 * does not disturb one that is running.
 */
#include "battle/common/SpriteAtlasController.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "foundation/util/ImageUtil.h"

#include <fmt/format.h>

namespace {

// Eight pictures thus take 24 frames.
constexpr int kFramesPerPicture = 3;

Routine ShowFrames(Ref<Drawable> target, std::vector<SpritePtr> frames, bool isLoop)
{
    do {
        for (const SpritePtr& frame : frames) {
            target->SetSprite(frame);
            for (int shown = 0; shown < kFramesPerPicture; ++shown) {
                co_await NextFrame();
            }
        }
    } while (isLoop && !frames.empty());
    // Without the test for empty frames, a loop over none would spin without ever yielding.
    target->SetSprite(nullptr);
}

} // namespace

void SpriteAtlasController::LoadAtlas(std::string path, std::string prefix, Ref<Drawable> picture,
                                      Vec2 position, Vec2 scale)
{
    target = std::move(picture);
    frames = Resources::Sprites(path);
    // The first lookup only tells how many pictures there are; each is then fetched by name, index
    // 0 as prefix + "01", which fixes their order.
    for (std::size_t index = 0; index < frames.size(); ++index) {
        frames[index] = ImageUtil::GetSprite(path, fmt::format("{}{:02}", prefix, index + 1));
    }
    if (position != Vec2{}) {
        target->GetObject().SetPosition(position);
    }
    if (scale != Vec2{}) {
        target->GetObject().SetScale(scale);
    }
}

RoutineHandle SpriteAtlasController::Play(Component& host, bool isLoop) const
{
    return host.Start(ShowFrames(target, frames, isLoop));
}
