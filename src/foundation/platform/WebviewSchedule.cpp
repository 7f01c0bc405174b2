#include "foundation/platform/WebviewSchedule.h"

#include "engine/core/Services.h"
#include "foundation/defines/GlobalDefine.h"

namespace Lumbra {

void OpenWebview(std::string url)
{
    Service<WebviewSchedule>().visitSceduleUrl = std::move(url);
    LoadScene(ESceneNames::Webview);
}

void OpenWebview(WebviewVisitSceduleHtml page)
{
    Service<WebviewSchedule>().visitSceduleHtml = std::move(page);
    LoadScene(ESceneNames::Webview);
}

} // namespace Lumbra
