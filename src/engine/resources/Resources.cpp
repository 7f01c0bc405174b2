/*
 * Answers picture and text queries from the packs in PackList's search order and keeps templates
 * in a table of their own. The first pack with an answer ends the search, so a folder's sprites
 * come from a single pack and are not merged. A template has to be registered before Instantiate
 * asks for its path.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/data/Text.h"
#include "engine/resources/PackList.h"
#include "engine/ui/Glyphs.h"

inline namespace Engine {
namespace Resources {
namespace {

struct Templates {
    std::map<std::string, Template> byLowerPath;
};

template <class Found>
Found Search(Found (Pack::*find)(std::string_view) const, std::string_view path)
{
    for (const Pack* pack : Service<PackList>().InSearchOrder()) {
        // A default value stands for nothing found. An empty text file still counts as found,
        // since an optional that holds an empty string differs from an empty optional.
        if (Found found = (pack->*find)(path); found != Found()) {
            return found;
        }
    }
    return {};
}

} // namespace

SpritePtr FindSprite(std::string_view path)
{
    return Search(&Pack::FindSprite, path);
}

SpritePtr GetSprite(std::string_view path)
{
    SpritePtr sprite = FindSprite(path);
    if (!sprite) {
        Log::Error("there is no picture {}", path);
    }
    return sprite;
}

std::vector<SpritePtr> Sprites(std::string_view folder)
{
    return Search(&Pack::Sprites, folder);
}

std::optional<std::string> FindText(std::string_view path)
{
    return Search(&Pack::FindText, path);
}

void RegisterTemplate(std::string_view path, Template build)
{
    // Registering the same path again, in whatever case, replaces the earlier template.
    Service<Templates>().byLowerPath[ToLower(path)] = std::move(build);
}

Template FindTemplate(std::string_view path)
{
    const auto& templates = Service<Templates>().byLowerPath;
    const auto found = templates.find(ToLower(path));
    return found == templates.end() ? nullptr : found->second;
}

Object& Instantiate(std::string_view path, const Ref<Object>& parent)
{
    const Template build = FindTemplate(path);
    if (!build) {
        throw std::invalid_argument(fmt::format("there is no template {}", path));
    }
    // For "enemies/Bat" the new object is named "Bat", in the case the caller used.
    return Engine::Instantiate(Split(path, "/").back(), build, parent);
}

void ReleaseUnused()
{
    Service<Glyphs>().StartAfreshInNewScene();
}

} // namespace Resources
} // namespace Engine
