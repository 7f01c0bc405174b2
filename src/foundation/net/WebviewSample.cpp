#include "foundation/net/WebviewSample.h"

#include "engine/host/WebView.h"
#include "engine/scene/Object.h"
#include "foundation/defines/GlobalDefine.h"

void WebviewSample::OnCreate()
{
    auto& view = GetObject().GetOrAdd<WebView>();
    view.Hide();
    view.loadCompleted.Add(this, [&view](bool arrived) {
        if (arrived) {
            view.Show();
        }
    });
    view.messageReceived.Add(this, [&view](const PageMessage& message) {
        if (message.path == "close") {
            view.Hide();
        }
    });
}

void WebviewSample::OnStart()
{
    using Lumbra::GlobalDefine;
    GetObject().Get<WebView>()->Load(
        GlobalDefine::CreateConnectionUrl(GlobalDefine::WebviewURLTop));
}
