/*
 * Moves the marker, and the button if the target has one, to the part pointed at, and lifts that
 * part over the shade with sorting groups. The groups stay until focusFrontReplaceRelease()
 * removes them, since PointAt() never does; that is how a part can stay in front over several
 * lines.
 */
#include "tutorial/talk/Spotlight.h"

#include "engine/render/Groups.h"

namespace Tutorial {

void Spotlight::PointAt(Focus focus)
{
    for (const auto& [other, target] : targets) {
        target.marker->SetActive(false);
        if (target.button) {
            target.button->SetActive(false);
        }
    }
    imgFocus->SetActive(focus != Focus::None);
    screenButton->SetActive(true);
    hint->SetActive(true);
    if (focus == Focus::None) {
        return;
    }

    // Throws if the focus has no entry in targets.
    const Target& target = targets.at(focus);
    const Vec2 place = target.place->WorldPosition();
    target.marker->SetWorldPosition(place);
    target.marker->SetActive(true);
    if (target.button) {
        screenButton->SetActive(false);
        hint->SetActive(false);
        target.button->SetWorldPosition(place);
        target.button->SetActive(true);
    }
    for (const Ref<Object>& part : target.front) {
        frontGroups.emplace_back(part->Add<SortingGroup>(SortingLayer::Interface, kFrontOrder));
    }
}

void Spotlight::focusFrontReplaceRelease()
{
    // The list is emptied before the groups go, so a second call finds nothing to remove.
    for (const Ref<Component>& group : std::exchange(frontGroups, {})) {
        group->Remove();
    }
}

} // namespace Tutorial
