#pragma once

#include "engine/data/Json.h"
#include "engine/render/Drawable.h"

/// Dresses a monster in its two downloaded pictures: the plain one, and the red one of its hit
/// flash. The boss's are kept for the next battle. A picture that cannot be read is left out.
class ReSkinAnimation : public Component {
public:
    /// `user` is the member's "user_data", and `cuts` the first entry of the table of cuts.
    void getImage(const JsonObject& user, const JsonObject& cuts, const std::string& kind) const;

    Ref<Drawable> body;
    Ref<Drawable> flash;
};
