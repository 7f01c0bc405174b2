#pragma once

#include "engine/data/Json.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

/// The pictures of the arts that last for all of one side's battle.
class EternalArts : public Component {
public:
    void AddPlace(Ref<Image> image) { places.push_back({.image = std::move(image)}); }
    /// Takes the context's "lhs" or "rhs".
    void Show(const JsonObject& side);

private:
    struct Spot {
        Ref<Image> image;
        /// Of the picture that the image has or waits for.
        std::string url;
    };

    Routine Load(std::size_t index, std::string url);

    std::vector<Spot> places;
};
