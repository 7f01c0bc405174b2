#pragma once

#include "battle/common/panels/PanelLink.h"
#include "engine/ui/Builder.h"
#include "support/SceneTest.h"

#include <set>

/// A server link that notes what it is asked, and keeps the handlers for the test to call.
template <class Interface = IPanelLink>
class FakePanelLink : public Component, public Interface {
public:
    using Texts = std::vector<std::string>;

    void LoadOrFindTexture(const std::string& url, std::function<void(TexturePtr)> loaded) override
    {
        pictures.emplace_back(url, std::move(loaded));
    }
    void RecieveText(AnswerHandler handler) override { Ask("chat", std::move(handler)); }
    void GetSituation(AnswerHandler handler) override { Ask("log", std::move(handler)); }
    void SendText(const std::string& text, AnswerHandler handler) override
    {
        Ask("post " + text, std::move(handler));
    }
    bool IsPostAwaited() const override { return isPostAwaited; }
    RoutineHandle vanguardChangeListReceiver() override
    {
        Ask("candidates");
        return {};
    }
    void vanguardChangeReceiver(const std::string& uid) override { Ask("swap " + uid); }
    void DeckChangeReceiver(const std::string& id) override { Ask("deck " + id); }
    bool IsAwaited(std::string_view command) const override { return awaited.contains(command); }

    void Ask(std::string request, AnswerHandler handler = {})
    {
        requests.push_back(std::move(request));
        // Only the latest handler is kept. A request without one, such as a swap, leaves `answer`
        // empty, so a test that opens two panels must copy the first handler before the second
        // asks.
        answer = std::move(handler);
    }

    Texts requests;
    AnswerHandler answer;
    bool isPostAwaited = false;
    /// The requests that the test holds unanswered.
    std::set<std::string, std::less<>> awaited;
    std::vector<std::pair<std::string, std::function<void(TexturePtr)>>> pictures;
};

/// An empty canvas to build a battle's panels on.
class PanelTest : public SceneTest {
protected:
    using Texts = std::vector<std::string>;

    PlayerSource Player()
    {
        // Reads the member at each call, so a test may change `player` after wiring a panel; the
        // callback must not outlive the fixture.
        return [this] { return player; };
    }

    Builder canvas = Builder(Instantiate("Root")).Canvas("Canvas");
    PlayerState player{.id = 7, .sp = {50, 200}};
};
