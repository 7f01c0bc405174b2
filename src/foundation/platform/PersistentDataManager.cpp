#include "foundation/platform/PersistentDataManager.h"

namespace Lumbra {
namespace {

constexpr char kSharedDataName[] = "SceneSharedData";

} // namespace

void PersistentDataManager::CreateData(const std::string& name, std::any data)
{
    if (const Ref<PersistentContainer> earlier = FindHolder(name)) {
        earlier->GetObject().DestroyNow();
    }
    if (!SceneSharedData) {
        SceneSharedData = Instantiate(kSharedDataName);
        SceneSharedData->KeepAcrossScenes();
    }
    SceneSharedData->AddChild(name).Add<PersistentContainer>().data = std::move(data);
}

void PersistentDataManager::Destroy(std::string_view name)
{
    if (const Ref<PersistentContainer> holder = FindHolder(name)) {
        holder->GetObject().Destroy();
    }
}

Ref<PersistentContainer> PersistentDataManager::FindHolder(std::string_view name)
{
    if (!SceneSharedData) {
        SceneSharedData = Find(kSharedDataName);
    }
    const Ref<Object> child = SceneSharedData ? SceneSharedData->FindChild(name) : nullptr;
    if (!child) {
        return {};
    }
    const Ref<PersistentContainer> holder = child->Get<PersistentContainer>();
    if (!holder) {
        child->Destroy();
    }
    return holder;
}

} // namespace Lumbra
