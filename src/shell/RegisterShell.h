#pragma once

namespace Lumbra {

/// Registers the title, login, web-view and host-selector scenes and the desktop dialogs.
void RegisterShell();

} // namespace Lumbra
