#pragma once

#include "campaign/screen/HudViews.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

#include <array>

inline namespace Engine {
class Button;
}

namespace SingleCampaign {

namespace Structure {
struct BattleInfo;
struct MemberInfo;
struct ObtainedItems;
struct SkillInfo;
struct WaveInfo;
} // namespace Structure

class AutoMessageManager;
class BehaviourController;
class ChatLogManager;
class ComboDisplay;
class CountUpLabel;
class GetImageFromWeb;
class HudMenu;
class SkillParam;
class StampManager;
class VarothAttackManager;

/// The head-up display of the battle: SP, skills, wave, time, combo, spoils, menus and the
/// buttons of the three message areas.
class MainUI : public Component {
public:
    static constexpr int RARITY_FOR_BRONZE_ITEM = 1;
    static constexpr int RARITY_FOR_SILVER_ITEM = 2;
    static constexpr int RARITY_FOR_GOLD_ITEM = 3;
    /// For SPSet.
    static constexpr double kSameMaximum = -1;

    /// The corner of the field in which the player wants the menu.
    struct MenuPlace {
        bool isLeft = false;
        bool isLow = false;
    };

    static MenuPlace ChosenMenuPlace();

    /// Fills the whole display; it is called again for each wave and after a reload.
    void Initialize(const Structure::MemberInfo& member, const Structure::WaveInfo& wave,
                    const Structure::BattleInfo& battle);

    double Sp() const { return sp; }
    void SPSet(double max, double current);
    void SetVarothAttackGauge(double gauge);
    void SetWave(const Structure::WaveInfo& wave, int number, int count);
    void SetComboWithComboChanceIs(bool chance);
    void SetAutoModeUI(bool on);
    void SetLimitTime(Seconds duration, Seconds remaining);

    /// Count up to the battle model's amount.
    void UpdateMoney();
    void UpdateExp();
    /// Give a fresh battle model back what was gained before it came.
    void ReloadedMoney();
    void ReloadedExp();

    /// Counts one treasure, if the wave can still drop one. The labels wait for the room's echo.
    void SetItemNum(int rarity);
    void SetDropObjectCounts(const Structure::ObtainedItems& items);
    Structure::ObtainedItems ObtainedItems() const;

    void ReceiveChatMessage(std::string message, const Structure::MemberInfo& member);
    void OnParalysis() { ParalyzeEffect->SetActive(true); }
    void OffParalysis() { ParalyzeEffect->SetActive(false); }

    /// Blocks every skill button until the battlefield releases them.
    void LockSkills() const;
    /// The buttons that open the top and the bottom menu, and the chat input: the controls that
    /// wait for the field to be set up.
    void SetMenuButtonsInteractable(bool interactable);
    /// The reload buttons of both menus, now and whenever a menu opens.
    void SetReloadEnabled(bool enabled);

    void openChatLog();
    void openPreset();
    void openStamp();
    /// The log, the presets, the stamps and the question whether to send a message.
    void CloseMessageAreas() const;
    void statusInfoButton_OnClicked();
    void Menu_ReloadButton_OnClicked();
    void Memu_OutButton_OnClicked();
    void Menu_AutoButton_OnClicked();

    /// A reload button was pressed.
    Event<> OnReload;

    HeaderView header;
    SpGaugeView spGauge;
    Ref<ComboDisplay> combo;
    Ref<CountUpLabel> money;
    Ref<CountUpLabel> exp;
    Ref<HudMenu> topMenu;
    Ref<HudMenu> bottomMenu;
    std::vector<Ref<SkillParam>> skillSlots;
    Ref<GetImageFromWeb> images;
    Ref<SingleCampaign::VarothAttackManager> VarothAttackManager;
    Ref<ChatLogManager> ChatLog;
    Ref<AutoMessageManager> AutoMessage;
    Ref<StampManager> Stamp;

    Ref<Object> AutoBattleTicker;
    Ref<Object> RecoverNextWaveImage;
    Ref<Object> ResignPopup;
    Ref<Object> InfoPanel;
    Ref<Object> ParalyzeEffect;
    /// These swallow the taps on the whole screen, on the skills and on the joint attack.
    Ref<Object> BlockPanel;
    Ref<Object> SkillBlockPanel;
    Ref<Object> VarothAttackBlockPanel;
    /// The buttons that open the message areas.
    std::vector<Ref<Button>> messageAreaButtons;
    Ref<BehaviourController> controller;

private:
    void OnUpdate() override;
    void skillSet(const std::vector<Structure::SkillInfo>& skills);
    void ShowExpBonus();
    void PlaceMenus();
    void CloseMenus();
    /// Closes all message areas, and says whether `area` is to open.
    bool MakeRoomFor(const Object& area);

    double maxSP = 0;
    double sp = 0;
    bool initializeLeastOneTimes = false;
    bool isFieldSetUp = false;
    /// Bronze, silver and gold.
    std::array<int, 3> obtainedItems{};
};

} // namespace SingleCampaign
