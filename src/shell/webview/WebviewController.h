#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {
class WebView;
struct PageMessage;
} // namespace Engine

namespace Lumbra {

/// The main screen: opens the scheduled page, and does what the pages ask for.
class WebviewController : public Component {
public:
    static constexpr char kObjectName[] = "WebviewController";

    /// The main screen's view; empty in other scenes and during a movie.
    static Ref<WebView> FindView();

    /// Empty once a page has asked for another scene.
    Ref<WebView> webview;

private:
    void OnStart() override;
    void LoadFirstPage();
    void OnPageLoadBegin(const std::string& url);
    void OnPageMessage(const PageMessage& message);

    void Reload();
    void playMovie(const PageMessage& message);
    void ShowPageAgain(const std::optional<std::string>& redirectPath);
    void TransitionScene(const PageMessage& message);
    void UpdateResources();
};

} // namespace Lumbra
