/*
 * Ties the shared art panel to the raid's link by answering its questions and passing on its
 * requests.
 */
#pragma once

#include "battle/common/screen/ArtPanel.h"
#include "battle/raid/link/GvcJsonHolder.h"

/// The raid's arts.
class GvcArtAction : public ArtPanel {
public:
    explicit GvcArtAction(GvcJsonHolder& link) : connector(link) {}

private:
    // Read from the link at each call, so the panel sees a new context without waiting for
    // GvcMain.
    JsonObject Context() const override { return connector->context; }
    void RequestArt(const std::string& artId) override { connector->ArtActionReceiver(artId); }
    bool IsArtAwaited() const override { return connector->IsAwaited(GvcJsonHolder::kArtCommand); }

    void RequestIcon(Object& target, const std::string& artImg) override
    {
        connector->GetArtIcon(target, artImg);
    }

    Ref<GvcJsonHolder> connector;
};
