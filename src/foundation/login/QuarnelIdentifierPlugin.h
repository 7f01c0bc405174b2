#pragma once

#include "foundation/login/QuarnelIdentifierManager.h"

namespace Orvell::NativeInterfaces {

/// Asks the identity server for the device's ids once, and keeps them in a private file in the
/// data folder.
namespace QuarnelIdentifierPlugin {

/// Always answers the manager, with success or failure, in a later frame.
Routine FetchUUID(Ref<QuarnelIdentifierManager> manager);

} // namespace QuarnelIdentifierPlugin

/// Stands in for the plug-in where there is no identity server.
namespace QuarnelIdentifierPluginDefault {

/// Answers at once, with the configuration's placeholders.
void FetchUUID(QuarnelIdentifierManager& manager);

} // namespace QuarnelIdentifierPluginDefault
} // namespace Orvell::NativeInterfaces
