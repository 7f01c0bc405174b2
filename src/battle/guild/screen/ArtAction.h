/*
 * Fits the shared art panel to the guild battle by routing its four private overrides through one
 * link object.
 */
#pragma once

#include "battle/common/screen/ArtPanel.h"

class JsonHolder;

/// The guild battle's arts.
class ArtAction : public ArtPanel {
public:
    Ref<JsonHolder> connector;

private:
    JsonObject Context() const override;
    void RequestArt(const std::string& artId) override;
    bool IsArtAwaited() const override;
    void RequestIcon(Object& target, const std::string& artImg) override;
};
