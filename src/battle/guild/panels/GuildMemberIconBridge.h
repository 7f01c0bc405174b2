#pragma once

#include "battle/guild/panels/GuildPanelLink.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

class GVGSealStatusController;

/// A member in the guild's list, with two faces: the figures, or the hero type and the seals.
class GuildMemberIconBridge : public Component {
public:
    static constexpr bool kCopyable = true;

    struct SealObject {
        Ref<Image> heroType;
        Ref<Image> sealLabel;
        std::vector<Ref<Image>> sealList;
    };

    /// Leaves an empty place: a name of dashes and no figures.
    void Clear() const;
    /// Shows a member of the party list.
    void Initialize(IPanelLink& link, const JsonObject& member, int playerId);
    /// Shows a place that nobody holds: its seal face is a row of closed seals.
    void InitializeEmpty();

    void SetActiveStatus() const { ShowSealFace(false); }
    void SetActiveSeal() const { ShowSealFace(true); }
    void SetLogin(bool isLogined) const { m_goNotLogin->SetActive(!isLogined); }
    void Press();

    /// Carries the icon and the uid of a pressed member who may change rows.
    Event<Object&, const std::string&> OnClickIcon;

    Ref<GVGSealStatusController> sealStatusController;
    Ref<Object> status;
    Ref<Object> seal;
    SealObject sealObject;
    /// What the status face shows of a member, and hides for an empty place.
    Ref<Object> figures;
    /// The seal face's marks, hidden while the list is on its way.
    Ref<Object> sealMarks;
    Ref<Label> m_txtPower;
    Ref<Label> m_txtAttack;
    Ref<Label> m_txtDefense;
    Ref<Label> m_txtFortune;
    Ref<Image> m_imgIcon;
    // These lie over both faces.
    Ref<Label> m_txtName;
    Ref<Object> m_goSelf;
    Ref<Object> m_goNotLogin;
    /// On the cover: the member is away, where an empty place is only dark.
    Ref<Object> absentTag;
    Ref<Object> m_goChangeOK;
    Ref<Object> m_goChangeNO;

private:
    void ShowSealFace(bool isSeal) const;
    void ShowFigures(const JsonObject& member) const;

    std::string m_strUid;
};
