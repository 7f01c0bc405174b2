#include "foundation/platform/MemoryWarningObserver.h"

#include "engine/core/Services.h"
#include "engine/scene/Object.h"

#include <malloc.h>

namespace Lumbra {

MemoryWarningObserver& MemoryWarningObserver::Instance()
{
    auto& instance = Service<Ref<MemoryWarningObserver>>();
    if (!instance) {
        Object& object = Instantiate("MemoryWarningObserver");
        object.KeepAcrossScenes();
        instance = object.Add<MemoryWarningObserver>();
    }
    return *instance;
}

ListenerId MemoryWarningObserver::AddAction_OnReceivedMemoryWarning(Owner owner,
                                                                    std::function<void()> action)
{
    const ListenerId id{++lastId};
    onReceivedMemoryWarning.insert(onReceivedMemoryWarning.begin(),
                                   {id, Owned(std::move(owner), std::move(action))});
    return id;
}

void MemoryWarningObserver::RemoveAction_OnReceivedMemoryWarning(ListenerId action)
{
    std::erase_if(onReceivedMemoryWarning,
                  [action](const Action& each) { return each.id == action; });
}

void MemoryWarningObserver::OnStart()
{
    // Assets go with their last user, so all that is left to do is to give the freed pages back.
    onReceivedMemoryWarning.push_back({ListenerId::None, [] { malloc_trim(0); }});
}

void MemoryWarningObserver::OnMessage(const std::string& name, const std::string&)
{
    if (name == "InvokeMemoryWarning") {
        for (const Action& action : std::vector(onReceivedMemoryWarning)) {
            Guarded(action.run);
        }
    }
}

} // namespace Lumbra
