/*
 * Passes the art panel's requests and questions straight to the link, so `connector` must be set
 * before any of these methods runs.
 */
#include "battle/guild/screen/ArtAction.h"

#include "battle/guild/link/JsonHolder.h"

JsonObject ArtAction::Context() const
{
    return connector->context;
}

void ArtAction::RequestArt(const std::string& artId)
{
    connector->ArtActionReceiver(artId);
}

bool ArtAction::IsArtAwaited() const
{
    return connector->IsAwaited(JsonHolder::kArtCommand);
}

void ArtAction::RequestIcon(Object& target, const std::string& artImg)
{
    connector->GetArtIcon(target, artImg);
}
