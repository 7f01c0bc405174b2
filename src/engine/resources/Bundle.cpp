/*
 * Turns the bytes of a bundle file into a pack served from memory, and finds the templates that
 * code has registered for a bundle. The file is a magic line, a JSON manifest on one line, then
 * the listed files end to end. Load checks and indexes all of that and builds the contents before
 * it unlocks scenes or joins the PackList, so a refused file does neither.
 */
#include "engine/resources/Bundle.h"

#include "engine/core/Services.h"
#include "engine/data/Json.h"
#include "engine/data/Text.h"
#include "engine/resources/PackList.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <algorithm>

inline namespace Engine {
namespace {

constexpr std::string_view kMagic = "LUMBRA-BUNDLE-1\n";

struct BundledTemplates {
    /// By bundle and name, both in lower case.
    std::map<std::pair<std::string, std::string>, Template> code;
};

/// The files that follow a bundle's manifest.
struct Archive {
    Result<std::string> Read(const std::string& path) const
    {
        const auto file = files.find(path);
        if (file == files.end()) {
            return Failure{fmt::format("the bundle has no file {}", path)};
        }
        return std::string(file->second);
    }

    /// False unless the manifest accounts for every byte from `start` on.
    bool Index(const JsonObject& manifest, std::size_t start)
    {
        std::string_view rest = std::string_view(bytes).substr(start);
        for (const JsonObject& file : manifest.GetArray("files").Objects()) {
            const int size = file.GetInt("size", -1);
            if (size < 0 || std::cmp_greater(size, rest.size())) {
                return false;
            }
            // Files of 3 and 5 bytes use up a rest of 8 exactly; with 9, one byte is left over and
            // the bundle is refused. A path listed twice keeps its later file.
            files[file.GetString("path")] = rest.substr(0, size);
            rest.remove_prefix(size);
        }
        return rest.empty();
    }

    std::string bytes;
    // The views point into bytes, so an archive must stay in place and unchanged once indexed.
    std::map<std::string, std::string_view> files;
};

bool Matches(std::string_view pattern, std::string_view name)
{
    // "boss*" takes "boss" and "boss2", and "*" alone takes every name. A star anywhere but at the
    // end is an ordinary character.
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1))
                                  : name == pattern;
}

} // namespace

Result<BundlePtr> Bundle::Load(std::string name, std::string bytes)
{
    const auto refusal = [&](std::string_view why) {
        return Failure{fmt::format("cannot load the bundle {}: {}", name, why)};
    };
    const std::size_t manifestEnd = bytes.find('\n', kMagic.size());
    if (!bytes.starts_with(kMagic) || manifestEnd == std::string::npos) {
        return refusal("not a bundle file");
    }
    const auto manifest =
        JsonObject::Parse(bytes.substr(kMagic.size(), manifestEnd - kMagic.size()));
    const auto archive = std::make_shared<Archive>(std::move(bytes));
    if (!archive->Index(manifest, manifestEnd + 1)) {
        return refusal("its length is wrong");
    }
    // The bound reader shares ownership of the archive, so the bytes live for as long as a copy of
    // the reader does.
    Result<Pack> contents = Pack::FromManifest(manifest, std::bind_front(&Archive::Read, archive));
    if (!contents) {
        return refusal(contents.Error());
    }

    const std::shared_ptr<Bundle> bundle(new Bundle);
    // The refusals above read name by reference, so it can be moved only after the last of them.
    bundle->name_ = std::move(name);
    bundle->contents_ = std::make_shared<Pack>(*std::move(contents));
    bundle->scenes_ = manifest.GetArray("scenes").Strings();
    bundle->templates_ = manifest.GetArray("templates").Strings();
    for (const std::string& scene : bundle->scenes_) {
        bundle->unlockedScenes_.push_back(Scenes::Unlock(scene));
    }
    Service<PackList>().Add(bundle);
    return bundle;
}

void Bundle::RegisterTemplate(std::string_view bundle, std::string_view name, Template build)
{
    Service<BundledTemplates>().code[{ToLower(bundle), ToLower(name)}] = std::move(build);
}

Template Bundle::FindTemplate(std::string_view name) const
{
    const std::string key = ToLower(name);
    const auto lists = [&](const std::string& pattern) { return Matches(ToLower(pattern), key); };
    const auto& code = Service<BundledTemplates>().code;
    const auto found = code.find({ToLower(name_), key});
    // Being registered is not enough: a pattern in this bundle's manifest must list the name too,
    // or the result is null.
    return found != code.end() && std::ranges::any_of(templates_, lists) ? found->second : nullptr;
}

} // namespace Engine
