/*
 * Handles chat in two directions. Typed text is moved to a holder, where it waits to be submitted
 * or cancelled. A posted message becomes a balloon on its sender's figure, is placed clear of what
 * stands on the field, and is recorded in `shown`. Each update drops the records of balloons that
 * are gone and places the others anew when their surroundings have changed enough.
 */
#include "campaign/screen/ChatViewManager.h"

#include "campaign/field/EnemyFigure.h"
#include "campaign/field/MemberFigure.h"
#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/PopupManagers.h"
#include "campaign/screen/StampManager.h"
#include "engine/data/Text.h"
#include "engine/render/Groups.h"
#include "engine/ui/Builder.h"
#include "foundation/util/EmojiUtil.h"
#include "foundation/util/StringUtil.h"

#include <algorithm>

namespace SingleCampaign {

void ChatViewManager::ChatManualInputField_OnEndEdit(const std::string& text)
{
    const std::string message = EmojiUtil::TrimSurrogates(text);
    // Text that is empty after trimming does not open the holder, and Submit ignores it.
    if (!message.empty()) {
        InputHolder->SetActive(true);
    }
    InputHolderText->SetText(message);
    MessageInputField->SetText("");
}

void ChatViewManager::Submit()
{
    if (const std::string message = InputHolderText->Text(); !message.empty()) {
        Controller->EmitChatMessagePost(message);
        Cancel();
    }
}

void ChatViewManager::Cancel()
{
    InputHolderText->SetText("");
    InputHolder->SetActive(false);
}

std::string ChatViewManager::BalloonText(std::string text)
{
    // The limit counts UTF-16 units, not bytes, so three kana count as 3. Cutting comes before
    // wrapping, so the added line breaks do not use up the limit.
    if (Utf16Length(text) > CHAT_MESSAGE_MAX_CHAR_LENGTH) {
        text = Utf16Left(text, CHAT_MESSAGE_MAX_CHAR_LENGTH - 1) + "...";
    }
    if (StringUtil::StringWidth(text) > CHAT_MESSAGE_LINE_BREAKING_WIDTH) {
        text = StringUtil::WrapByStringWidth(text, CHAT_MESSAGE_LINE_BREAKING_WIDTH, "\n");
    }
    return text;
}

void ChatViewManager::ApplyPostedMessage(const Structure::MemberInfo& member,
                                         const std::string& text)
{
    const Ref<Object> figure = Find(member.uuid);
    const Ref<Object> original = figure ? figure->FindChild(kBalloonTemplate) : nullptr;
    const Ref<Object> container = figure ? figure->FindChild(kBalloonContainer) : nullptr;
    if (!original || !container) {
        return;
    }
    // The sender's previous balloon goes at once, which keeps each container to a single balloon.
    container->DestroyChildrenNow();
    const Builder balloon = original->Copy(container);

    if (SpritePtr stamp = stamps->FindStampByName(text)) {
        balloon["MessageCanvas"].Hidden();
        balloon["StampCanvas/StampImage"].Get<Image>().SetSprite(std::move(stamp));
        if (const auto me = UsoloDataStore::Me(); me && me->uuid == member.uuid) {
            stamps->HideStamp();
        }
    } else {
        balloon["StampCanvas"].Hidden();
        balloon["MessageCanvas/MessageLabel"].Get<Label>().SetText(BalloonText(text));
    }
    // Activated only after its content is set, because ChatBalloon measures its text when it is
    // enabled. The placing below needs the final size too.
    balloon.With<PopupCleanupManager>()->SetActive(true);
    if (const Ref<MemberFigure> soldier = figure->Get<MemberFigure>(); soldier && field) {
        // The record of the sender's replaced balloon goes first, so a soldier has one record at
        // most. Without a MemberFigure or a field, the balloon shows but is never placed or
        // followed.
        std::erase_if(shown, [&](const ShownBalloon& said) { return said.sender == soldier; });
        Fit(shown.emplace_back(ShownBalloon{balloon.GetObject(), soldier}), RoomFor(*soldier));
    }
    DrawOverTheOthers(balloon.GetObject(), original->Get<SortingGroup>()->order);
}

void ChatViewManager::Fit(ShownBalloon& said, const BalloonRoom& room) const
{
    const Rect kept = said.sender->FitBalloon(*said.balloon, room);
    // Stored in the balloon's own space, so that OnUpdate can find the area again after the
    // balloon has moved.
    said.kept = said.balloon->LocalToWorld().Inverse().Bounds(kept);
    said.overNever = room.Within(kept).at(BalloonRoom::Never);
    for (int cover = 0; cover < BalloonRoom::kCoverCount; ++cover) {
        said.held.at(cover) = room.parts.at(cover).size();
    }
}

void ChatViewManager::OnUpdate()
{
    std::erase_if(shown, [](const ShownBalloon& said) {
        return !said.balloon || !said.balloon->IsShown() || !said.sender;
    });
    for (ShownBalloon& said : shown) {
        const BalloonRoom room = RoomFor(*said.sender);
        const auto cameOrWent = [&](BalloonRoom::Cover cover) {
            return room.parts.at(cover).size() != said.held.at(cover);
        };
        const Rect kept = said.balloon->LocalToWorld().Bounds(said.kept);
        // Small movements leave the balloon where it is, which keeps it from jumping about. An
        // overlap of 40 accepted when it was placed counts as the new normal, and only more than
        // 40 places it again. Other balloons coming or going do not count here.
        if (cameOrWent(BalloonRoom::Never) || cameOrWent(BalloonRoom::EnemyBody) ||
            cameOrWent(BalloonRoom::SoldierBody) ||
            room.Within(kept).at(BalloonRoom::Never) > said.overNever) {
            Fit(said, room);
        }
    }
}

void ChatViewManager::DrawOverTheOthers(Object& shown, int order) const
{
    for (const Ref<MemberFigure>& soldier : FindAllOfType<MemberFigure>()) {
        if (const Ref<Object> container = soldier->GetObject().FindChild(kBalloonContainer)) {
            for (const Ref<Object>& said : container->Children()) {
                int& at = said->Get<SortingGroup>()->order;
                // Each older balloon sinks by one but not below the template's order. With a
                // template at 10 and five slots, the newest draws at 14, the one before at 13, and
                // so on down to 10. The new balloon is lowered here too, but its order is set
                // afterwards.
                at = std::max(order, at - 1);
            }
        }
    }
    // A soldier shows one balloon at a time, so of the five that may show at once each newer one
    // draws over the older ones, and none leaves the five orders from the template's.
    shown.Get<SortingGroup>()->order = order + MemberFigure::kSlotCount - 1;
}

BalloonRoom ChatViewManager::RoomFor(const MemberFigure& sender) const
{
    BalloonRoom room;
    // The areas are gathered in world space. `field` is set by now, since a balloon is recorded
    // only if there is one.
    room.field = field->LocalToWorld().Bounds(field->LocalRect());
    for (const Ref<EnemyFigure>& enemy : FindAllOfType<EnemyFigure>()) {
        if (enemy->GetObject().IsShown()) {
            enemy->KeepClearIn(room);
        }
    }
    for (const Ref<MemberFigure>& soldier : FindAllOfType<MemberFigure>()) {
        if (!soldier->GetObject().IsShown()) {
            continue;
        }
        soldier->KeepClearIn(room);
        // The sender's own body has been added by now, but its face and balloon are left out, or
        // the balloon would have to avoid itself.
        if (soldier.Get() == &sender) {
            continue;
        }
        room.otherFaces.push_back(soldier->FaceMiddle());
        const Ref<Object> container = soldier->GetObject().FindChild(kBalloonContainer);
        for (const Ref<Object>& shown :
             container ? container->Children() : std::vector<Ref<Object>>{}) {
            // A balloon shows either its message or its stamp, so only the frame in use is added.
            for (const char* frame : {"MessageCanvas/Frame", "StampCanvas/Frame"}) {
                if (const Ref<Object> said = shown->FindChild(frame); said && said->IsShown()) {
                    room.Add(BalloonRoom::Balloon, said->LocalToWorld().Bounds(said->LocalRect()));
                }
            }
        }
    }
    return room;
}

} // namespace SingleCampaign
