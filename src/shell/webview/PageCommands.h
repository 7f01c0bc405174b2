#pragma once

inline namespace Engine {
class WebView;
struct PageMessage;
} // namespace Engine

namespace Lumbra {

/// Carries out a page message that the scene itself has no part in: history, sound, page settings,
/// the cache and the device. Answers go to `page`. An unknown message is ignored.
void RunPageCommand(const PageMessage& message, WebView& page);

} // namespace Lumbra
