/*
 * Turns cameras into transforms between world and screen. Enabled cameras register in one shared
 * list, from which the main one is picked at each request. An object's view is found by climbing
 * its parents to the first enabled camera, with the main view as the fallback.
 */
#include "engine/render/Camera.h"

#include "engine/core/Services.h"
#include "engine/scene/Object.h"

#include <algorithm>

inline namespace Engine {
namespace {

struct LiveCameras {
    std::vector<Ref<Camera>> all;
};

} // namespace

Rect View::Area() const
{
    const Vec2 screen = Service<Screen>().size;
    const Vec2 half(halfHeight * Ratio(screen.x, screen.y), halfHeight);
    return {center - half, half * 2};
}

Affine View::ToScreen() const
{
    // With a screen 1000 points high and a halfHeight of 5, the scale is 500 / 5 = 100 points a
    // unit, and center lands on the middle.
    const Vec2 middle = Service<Screen>().size / 2;
    const float scale = Ratio(middle.y, halfHeight);
    return {{scale, 0}, {0, scale}, middle - center * scale};
}

Ref<Camera> Camera::Main()
{
    const std::vector<Ref<Camera>>& cameras = Service<LiveCameras>().all;
    // The choice goes by instance id, not by list order, so disabling and re-enabling a camera
    // does not change which is main.
    const auto age = [](const Ref<Camera>& camera) { return camera->GetObject().InstanceId(); };
    return cameras.empty() ? Ref<Camera>() : std::ranges::min(cameras, {}, age);
}

View Camera::MainView()
{
    const Ref<Camera> main = Main();
    return main ? main->GetView() : View();
}

View Camera::ViewOf(const Object& object)
{
    if (const Ref<Camera> camera = object.Get<Camera>(); camera && camera->IsEnabled()) {
        return camera->GetView();
    }
    const Ref<Object> parent = object.Parent();
    return parent ? ViewOf(*parent) : MainView();
}

View Camera::GetView() const
{
    return {GetObject().WorldPosition(), halfHeight};
}

void Camera::Apply(DrawContext& context) const
{
    context.worldToScreen = GetView().ToScreen();
}

void Camera::OnEnable()
{
    Service<LiveCameras>().all.emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase(Service<LiveCameras>().all, Ref(this));
}

} // namespace Engine
