#pragma once

#include <string>
#include <string_view>

/// How scenes come and go. This is all that a game mode needs of the shell.
///
///     void Battle::OnStart() { Navigation::PushCurrentScene(); }
///     void Battle::OnUpdate() { Navigation::GoBackOnBackKey(); }
///     void Battle::Finish() { Navigation::LeaveForPage("gvg/"); }
namespace Lumbra::Navigation {

/// Puts the current scene on the history.
void PushCurrentScene();
/// Takes the current scene off the top of the history, so that going back will not return to it.
void PopCurrentScene();

/// Returns to the page or scene before this one, or quits the app if there is none.
void GoBack();
/// Whether the back key went down in this frame, other than to close a desktop dialog.
bool IsBackKeyDown();
void GoBackOnBackKey();

/// Opens a page of the game server, such as "mypage". The scene stays on the history.
void OpenPage(std::string_view path);
/// Opens a page of the game server and takes the scene off the history.
void LeaveForPage(std::string_view path);

/// Loads a built-in scene, or else the bundle scene of that name after the shared bundle.
/// If there is no such scene, that is logged and the web view is loaded instead.
void OpenScene(const std::string& sceneName);

} // namespace Lumbra::Navigation
