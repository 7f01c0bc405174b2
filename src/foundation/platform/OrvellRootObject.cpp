#include "foundation/platform/OrvellRootObject.h"

#include "engine/core/Services.h"

namespace Orvell::Common {

OrvellRootObject& OrvellRootObject::Instance()
{
    auto& instance = Service<Ref<OrvellRootObject>>();
    if (!instance) {
        Object& root = Instantiate(kName);
        root.KeepAcrossScenes();
        instance = root.Add<OrvellRootObject>();
    }
    return *instance;
}

void OrvellRootObject::OnCreate()
{
    Service<Ref<OrvellRootObject>>() = this;
}

} // namespace Orvell::Common
