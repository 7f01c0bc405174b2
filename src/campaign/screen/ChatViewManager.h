#pragma once

#include "campaign/field/Figure.h"
#include "engine/ui/TextInput.h"

#include <array>
#include <vector>

namespace SingleCampaign {

namespace Structure {
struct MemberInfo;
}

class BehaviourController;
class MemberFigure;
class StampManager;

/// Takes what the player types, and shows the room's messages in balloons over their senders. Once
/// the quest is over it takes nothing more.
class ChatViewManager : public Component {
public:
    static constexpr int CHAT_MESSAGE_MAX_CHAR_LENGTH = 20;
    static constexpr int CHAT_MESSAGE_LINE_BREAKING_WIDTH = 20;
    static constexpr std::string_view kBalloonTemplate = "ChatBalloonCommentEffect001.resizable";
    static constexpr std::string_view kBalloonContainer = "ChatBalloonCommentContainer";

    /// Offers the typed text for confirmation.
    void ChatManualInputField_OnEndEdit(const std::string& text);
    void Submit();
    void Cancel();

    void ApplyPostedMessage(const Structure::MemberInfo& member, const std::string& text);
    /// A message cut and broken into lines to fit a balloon.
    static std::string BalloonText(std::string text);

    Ref<TextInput> MessageInputField;
    Ref<Object> InputHolder;
    Ref<TextInput> InputHolderText;
    Ref<BehaviourController> Controller;
    Ref<StampManager> stamps;
    /// The part of the battlefield in which balloons open.
    Ref<Object> field;

private:
    using Counts = std::array<std::size_t, BalloonRoom::kCoverCount>;

    /// A balloon on show, and what its last fitting found.
    struct ShownBalloon {
        Ref<Object> balloon;
        Ref<MemberFigure> sender;
        /// What it keeps clear, in its own space, so that it goes where his figure carries it.
        Rect kept;
        /// How many parts of each kind the room held, and how many of those that it must never
        /// cover lay in what it keeps.
        Counts held{};
        std::size_t overNever = 0;
    };

    /// While a balloon shows, fits it again once parts that it keeps clear of have come or gone,
    /// as when a new wave's enemies stand under it, or a name, bar, face or tag has come into what
    /// it keeps, as when his figure carries it. The others' balloons and a monster that breathes
    /// move it no more, so that it neither shakes nor swaps places with a neighbour.
    void OnUpdate() override;
    void Fit(ShownBalloon& said, const BalloonRoom& room) const;
    /// What the sender's balloon is to leave clear: the enemies, every soldier and the balloons
    /// that the others show.
    BalloonRoom RoomFor(const MemberFigure& sender) const;
    /// Lifts a balloon just shown over those that the others show, which it may have had to
    /// cover, and sinks each of those one order, no lower than the template's.
    void DrawOverTheOthers(Object& shown, int order) const;

    std::vector<ShownBalloon> shown;
};

} // namespace SingleCampaign
