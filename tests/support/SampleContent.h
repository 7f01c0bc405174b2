#pragma once

#include "engine/data/Crypto.h"
#include "engine/data/Json.h"

/// Tiny pictures and bundles for tests of whatever loads them.
namespace SampleContent {

/// 1 x 2: opaque red above half-transparent blue.
inline std::string Png()
{
    return *FromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAYAAACZgbYnAAAAEElEQVR4"
                       "nGP4z8DwnwGIGwAReQN+7tuwwQAAAABJRU5ErkJggg==");
}

/// A bundle file that holds the picture "Art/dot" and the text "Clips/note".
inline std::string BundleFile(const JsonArray& scenes = {}, const JsonArray& templates = {},
                              const std::string& note = "note")
{
    const JsonObject manifest{
        {"scenes", scenes},
        {"templates", templates},
        {"files", JsonArray{JsonObject{{"path", "page.png"}, {"size", Png().size()}},
                            JsonObject{{"path", "Clips/note.json"}, {"size", note.size()}}}},
        {"textures", JsonArray{JsonObject{{"path", "page.png"}, {"width", 1}, {"height", 2}}}},
        {"sprites", JsonArray{JsonObject{{"path", "Art/dot"},
                                         {"texture", "page.png"},
                                         {"rect", JsonArray{0, 1, 1, 1}},
                                         {"pivot", JsonArray{0, 1}},
                                         {"border", JsonArray{1, 2, 3, 4}},
                                         {"pixelsPerUnit", 50},
                                         {"density", 1}}}}};
    return "LUMBRA-BUNDLE-1\n" + manifest.ToString() + "\n" + Png() + note;
}

} // namespace SampleContent
