#pragma once

namespace Lumbra {

/// Registers every scene with the current World and starts the first one.
void InstallGame();

} // namespace Lumbra
