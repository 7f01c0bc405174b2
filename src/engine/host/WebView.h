#pragma once

#include "engine/core/Event.h"
#include "engine/host/PageMessage.h"
#include "engine/scene/Component.h"

inline namespace Engine {

/// A web page that covers the whole scene, with no insets. It shows while the component is enabled
/// and not hidden, and ends with it. There is one browser: a newer view takes it from an older one.
/// The events are raised one at a time, in order, in the arrival phase of a frame, also while the
/// object is inactive. The view never asks to close itself.
class WebView : public Component {
public:
    Event<const PageMessage&> messageReceived;
    /// With the URL; also for navigations that the page makes, and for redirects.
    Event<const std::string&> loadBegan;
    /// With whether the page arrived.
    Event<bool> loadCompleted;
    /// With the script's result as text.
    Event<const std::string&> scriptFinished;

    void Load(const std::string& url);
    /// Shows given HTML, whose relative links resolve against `baseUrl`.
    void LoadHtml(const std::string& html, const std::string& baseUrl);
    void Stop();
    void Show();
    void Hide();
    void Evaluate(const std::string& script);
    /// Makes navigations to this scheme arrive as messages.
    void AddUrlScheme(const std::string& scheme);

    /// The URL of the load that began last.
    const std::string& Url() const { return url_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class Method, class... Args>
    void Ask(Method method, const Args&... arguments);
    void SetShown(bool wanted, bool enabled);

    std::string url_;
    bool wanted_ = true;
    bool enabled_ = false;
};

} // namespace Engine
