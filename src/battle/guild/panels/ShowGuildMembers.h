#pragma once

#include "battle/guild/panels/GuildPanelLink.h"
#include "engine/scene/Object.h"

class GuildMemberIconBridge;
class GVGSealStatusController;
class PopupChangeGuildMember;
class SealCntxController;

/// The list of the own guild's vanguard and rear guard, from which the player picks a member to
/// change rows with.
class ShowGuildMembers : public Component {
public:
    static constexpr int FRONT_MEMBER_NUM = 5;
    static constexpr int BACK_MEMBER_NUM = 15;

    using Icons = std::vector<Ref<GuildMemberIconBridge>>;

    /// Asks for the list; the panel must be shown. `onClose` is to hide it again.
    void Initialize(const Ref<IGuildPanelLink>& link, std::function<void()> onClose,
                    const Ref<SealCntxController>& seals);
    /// Asks again, unless a request is under way.
    void Refresh();
    void Close() { closeAction(); }
    /// Asks whether to change rows with a member. While a change of rows is awaited, its yes
    /// rests.
    void ShowPopup(Object& icon, const std::string& uid);

    PlayerSource player;
    Icons front_members;
    Icons back_members;
    SpMeter spMeter;
    Ref<PopupChangeGuildMember> m_popupChangeGuildMember;
    Ref<GVGSealStatusController> sealStatusController;

private:
    void OnCreate() override;
    /// A panel whose list was asked for and dropped unanswered has nobody to show: it closes.
    void CloseIfWaiting();
    Routine RequestPartyList();
    bool IsChangeAwaited() const;
    Routine RestYesUntilAnswered();
    void FillRow(const Icons& icons, const JsonArray& members) const;

    Ref<IGuildPanelLink> jsonHolder;
    Ref<SealCntxController> sealCntxController;
    std::function<void()> closeAction;
    RoutineHandle request;
};
