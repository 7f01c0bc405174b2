/*
 * Builds one fixed configuration whose hosts all lie under .test, a top-level domain reserved for
 * testing, so none of them names a public server.
 */
#pragma once

#include "engine/host/Configuration.h"

/// The hosts and credentials with which every scene test starts.
inline Configuration TestConfiguration()
{
    return {
        .lookupHost = "lookup.test",
        .apiHost = "game.test",
        .identityHost = "identity.test",
        .reflectorHost = "relay.test",
        .guildReflectorHost = "guild-relay.test",
        .outsideUrlScheme = "outside",
        .cipherKey = "0123456789abcdef",
        .oauth = {"consumer-key", "consumer-secret", "token", "token-secret"},
        .extraCaFile = "",
    };
}
