/*
 * Turns a parsed manifest into lookup tables and answers queries from them. Texts are indexed
 * first, then textures are created and sprites attached to them. The tables are filled while the
 * pack is built, with lower-case keys, so a query lowers its path before looking it up. The pack
 * keeps no text contents: a text query reads the file again through the pack's reader.
 */
#include "engine/resources/Pack.h"

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Text.h"

inline namespace Engine {
namespace {

template <class Value>
Value Lookup(const std::map<std::string, Value>& table, std::string_view path)
{
    // A missing key gives a default value, that is a null pointer, an empty vector or an empty
    // string, which the callers take as not found.
    const auto found = table.find(ToLower(path));
    return found == table.end() ? Value() : found->second;
}

std::string_view WithoutExtension(std::string_view path)
{
    // Looking for the last dot or slash together keeps a dot in a folder name from counting:
    // "a.b/c" stays whole, while "a/b.txt" becomes "a/b".
    const std::size_t mark = path.find_last_of("./");
    return mark != std::string_view::npos && path[mark] == '.' ? path.substr(0, mark) : path;
}

Sprite ReadSprite(const JsonObject& entry)
{
    const JsonArray rect = entry.GetArray("rect");
    const JsonArray pivot = entry.GetArray("pivot");
    const JsonArray border = entry.GetArray("border");
    return {.rect = {rect[0].AsFloat(), rect[1].AsFloat(), rect[2].AsFloat(), rect[3].AsFloat()},
            .pivot = {pivot[0].AsFloat(), pivot[1].AsFloat()},
            .pixelsPerUnit = entry.GetFloat("pixelsPerUnit"),
            .border = {border[0].AsFloat(), border[1].AsFloat(), border[2].AsFloat(),
                       border[3].AsFloat()},
            .density = entry.GetFloat("density")};
}

} // namespace

Result<Pack> Pack::FromManifest(const JsonObject& manifest, Reader read)
{
    if (!manifest.GetArray("files")) {
        return Failure{"damaged manifest"};
    }
    Pack pack;
    // Has to be set before AddSprites, which gives a copy of it to each texture. The copies let
    // textures outlive this pack and let the pack be moved.
    pack.read_ = std::move(read);
    for (const JsonObject& file : manifest.GetArray("files").Objects()) {
        const std::string path = file.GetString("path");
        if (!path.ends_with(".png") && !path.ends_with(".jpg")) {
            pack.textFiles_[ToLower(path)] = path;
            // Unlike the assignment above, this keeps an existing entry. With "a.txt" before
            // "a.json", the key "a" finds "a.txt", and a file really called "a" wins over both.
            pack.textFiles_.emplace(ToLower(WithoutExtension(path)), path);
        }
    }
    if (const Result<> added = pack.AddSprites(manifest); !added) {
        return Failure{added.Error()};
    }
    return pack;
}

Result<Pack> Pack::FromFolder(const std::string& folder)
{
    // Takes the folder by value, because the pack and its textures go on using the reader after
    // this call.
    const auto read = [folder](const std::string& file) {
        return Files::Read(folder + "/" + file);
    };
    const Result<std::string> manifest = read("manifest.json");
    if (!manifest) {
        return Failure{manifest.Error()};
    }
    return FromManifest(JsonObject::Parse(*manifest), read);
}

Result<> Pack::AddSprites(const JsonObject& manifest)
{
    std::map<std::string, TexturePtr> textures;
    for (const JsonObject& entry : manifest.GetArray("textures").Objects()) {
        const std::string file = entry.GetString("path");
        textures[ToLower(file)] = std::make_shared<Texture>(
            entry.GetInt("width"), entry.GetInt("height"), std::bind_front(read_, file));
    }
    for (const JsonObject& entry : manifest.GetArray("sprites").Objects()) {
        const std::string path = entry.GetString("path");
        const auto sprite = std::make_shared<Sprite>(ReadSprite(entry));
        sprite->texture = Lookup(textures, entry.GetString("texture"));
        // Written as a negation so that a density that is not a number is refused too. One bad
        // entry fails the whole pack.
        if (!sprite->texture || !(sprite->density > 0)) {
            return Failure{fmt::format("damaged manifest entry for {}", path)};
        }
        const std::size_t slash = path.rfind('/');
        const bool inFolder = slash != std::string::npos;
        sprite->name = inFolder ? path.substr(slash + 1) : path;
        sprites_[ToLower(path)] = sprite;
        folders_[inFolder ? ToLower(path.substr(0, slash)) : ""].push_back(sprite);
    }
    return {};
}

SpritePtr Pack::FindSprite(std::string_view path) const
{
    return Lookup(sprites_, path);
}

std::vector<SpritePtr> Pack::Sprites(std::string_view folder) const
{
    return Lookup(folders_, folder);
}

std::optional<std::string> Pack::FindText(std::string_view path) const
{
    // The table gives back the path as the manifest spells it, so the reader gets the original
    // case.
    const std::string file = Lookup(textFiles_, path);
    if (file.empty()) {
        return std::nullopt;
    }
    Result<std::string> text = read_(file);
    if (!text) {
        Log::Write(text.Error());
        return std::nullopt;
    }
    return *std::move(text);
}

} // namespace Engine
