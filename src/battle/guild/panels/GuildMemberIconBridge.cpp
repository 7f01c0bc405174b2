/*
 * Takes an icon through its states: cleared while a list is awaited, then filled with a member or
 * marked as a place that nobody holds. The figures are written here, while the seal face is handed
 * to the seal controller, which must be set before either filling method runs. The face that is up
 * is switched separately, so both are kept filled.
 */
#include "battle/guild/panels/GuildMemberIconBridge.h"

#include "battle/common/panels/PanelParts.h"
#include "battle/guild/panels/GVGSealStatusController.h"
#include "engine/data/Text.h"

#include <cmath>

namespace {

// The sign is put on by hand because the figure is rounded from the absolute value: -12 becomes a
// red "-12", 12 a cyan "+12", and zero a white figure without a sign.
std::string EffectText(double value)
{
    const std::string figure = PanelParts::RoundedText(std::abs(value));
    if (value > 0) {
        return PanelParts::Colored("cyan", "+" + figure);
    }
    return value < 0 ? PanelParts::Colored("red", "-" + figure)
                     : PanelParts::Colored("white", figure);
}

} // namespace

void GuildMemberIconBridge::Clear() const
{
    m_txtName->SetText("---");
    m_imgIcon->SetSprite(nullptr);
    m_goChangeOK->SetActive(false);
    m_goChangeNO->SetActive(false);
    m_goSelf->SetActive(false);
    // Puts the cover over the icon. Initialize lifts it for a participating member, while
    // InitializeEmpty leaves it on.
    SetLogin(false);
    ShowFigures({});
    figures->SetActive(false);
    sealMarks->SetActive(false);
    absentTag->SetActive(false);
}

void GuildMemberIconBridge::Initialize(IPanelLink& link, const JsonObject& member, int playerId)
{
    const int uid = member.GetInt("uid");
    const bool isChangeable = member.GetBoolean("is_row_change");
    // The uid is kept as text for the press event, and read as an integer above to compare it with
    // the player's.
    m_strUid = NumberText(member.Get("uid").AsNumber());
    PanelParts::ShowCardIcon(link, m_imgIcon, member.GetNumber("card_mst_id"));
    m_txtName->SetText(member.GetString("name"));
    ShowFigures(member);
    figures->SetActive(true);
    sealMarks->SetActive(true);
    absentTag->SetActive(true);
    m_goChangeOK->SetActive(isChangeable);
    m_goChangeNO->SetActive(!isChangeable);
    m_goSelf->SetActive(uid == playerId);
    SetLogin(member.GetNumber("is_participating") == 1);
    sealStatusController->SetupSeal(uid, sealObject.heroType, sealObject.sealList);
}

// Relies on Clear having run before, since it does not touch the name, the figures or the cover.
void GuildMemberIconBridge::InitializeEmpty()
{
    sealMarks->SetActive(true);
    sealStatusController->SetupSealEmpty(sealObject.heroType, sealObject.sealList);
}

void GuildMemberIconBridge::ShowFigures(const JsonObject& member) const
{
    const std::string power = PanelParts::RoundedText(member.GetNumber("total_power"));
    m_txtPower->SetText(PanelParts::Colored("orange", power));
    m_txtAttack->SetText(EffectText(member.GetNumber("attack_effect")));
    m_txtDefense->SetText(EffectText(member.GetNumber("defense_effect")));
    m_txtFortune->SetText(std::to_string(member.GetInt("fortune_num")));
}

void GuildMemberIconBridge::ShowSealFace(bool isSeal) const
{
    status->SetActive(!isSeal);
    seal->SetActive(isSeal);
}

void GuildMemberIconBridge::Press()
{
    // The mark itself records whether a change is allowed. Clear turns it off, so pressing an
    // empty place raises nothing.
    if (m_goChangeOK->IsActive()) {
        OnClickIcon.Raise(GetObject(), m_strUid);
    }
}
