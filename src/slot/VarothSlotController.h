#pragma once

#include "engine/data/Json.h"
#include "engine/ui/Controls.h"
#include "foundation/content/TextureLoader.h"
#include "slot/reels/BaseSlotGameUI.h"

#include <array>

class FeverGauge;
class MagicCircle;
class OddsTable;
class SlotBgControll;
class SlotCheckWindow;
class SlotHeaderMenu;
class SlotInfoRoot;
class SlotJobControll;
class SlotShowError;
class SlotShowNum;

/// An image that the set-up answer dresses: `skin_name` is the key of its file's name.
struct SkinData {
    std::string skin_name;
    Ref<Image> image;
};

/// Runs the medal slot, whose every outcome the server decides. The scene's state graph says what
/// comes when; this does the work. While a spin or a panel is on, the scene is locked.
class VarothSlotController : public Kavrel::BaseSlotGameUI {
public:
    static constexpr int kReelCount = 3;

    /// Fetches and shows the slot's set-up. After a refusal it gives false, and only the exit
    /// works.
    Task<bool> Setup();
    /// Asks the server for a spin and starts the reels. After a refusal it gives false once the
    /// player has closed the error window. The scene must not be locked.
    Task<bool> Play(int betRate);
    /// False when that reel cannot be stopped now.
    bool StopRequest(int reel);
    /// Unlocks the scene. True when auto-play goes on.
    bool ReadyNextGame();

    void OnClickAuto();
    Task<bool> autoPlayKick(int betRate);
    Routine autoPlayStop();

    void OnClickStop(int reel);
    void AllStop();
    void OnSpinStop() { slot->StopSpin(); }
    /// Shows the odds table's prizes at that bet rate.
    void SetRateTable(int betRate) const;
    void OnClickHelp(std::function<void()> onClosed);
    void OnClickFinish();
    /// Locks the scene for a panel, until the next ReadyNextGame.
    void Lock();

    bool IsLocked() const { return m_bPlayLock; }
    /// Whether any reel's holders overlap.
    bool CheckDiffReel() const;
    /// Runs `action` at that stop of the current spin: 0 is its start, 1 the first reel to stop.
    void AtStop(int order, Owner owner, std::function<void()> action);

    /// Raised with the stop order. Its listeners last for one spin.
    Event<int> OnStopButtonPushed;
    Event<> OnRoundStartPre;
    Event<> OnRoundCompleted;
    Event<> OnSlotPlayFinished;
    Event<> OnStartAutoPlay;

    int play_per_medal = 0;
    int max_bet_rate = 0;
    /// Whether the gauge was full at the last ReadyNextGame.
    bool IsFever = false;

    Ref<Object> m_goLoadingWait;
    Ref<SlotJobControll> m_jobController;
    Ref<SlotJobControll> m_jobSupporter;
    Ref<SlotJobControll> m_jobEnemy;
    Ref<SlotBgControll> m_bgController;
    Ref<MagicCircle> m_mcController;
    Ref<SlotHeaderMenu> m_headerMenu;
    Ref<FeverGauge> m_feverGauge;
    Ref<SlotShowError> m_showError;
    Ref<SlotCheckWindow> m_checkWindow;
    Ref<OddsTable> m_oddsTable;
    Ref<SlotInfoRoot> m_slotInfo;
    Ref<SlotShowNum> medal;
    Ref<SlotShowNum> prize_medal;
    Ref<SlotShowNum> item;
    Ref<Image> m_imgItemIcon;
    std::array<Ref<Button>, kReelCount> m_btnStop;
    Ref<Button> m_btnAuto;
    Ref<Button> m_btnHelp;
    Ref<Button> m_btnExit;
    /// The auto button's faces: off, then on.
    std::array<SpritePtr, 2> m_sprAutoArr;
    std::vector<Ref<Canvas>> canvases;
    std::vector<SkinData> skin_data_list;
    std::string m_strPathUI;
    int m_iRowIndex = 0;
    Seconds m_fAutoPlayStopReelDelay = 0.3s;
    /// For developers: goes to the title when nobody has logged in.
    bool m_bDebugLoginScene = false;
    /// For developers: plays `m_strTestBattle` in place of every spin's own character script.
    bool m_bIsDebug = false;
    std::string m_strTestBattle;

private:
    enum class AutoPlay { Off, On, Ending };

    void OnStart() override;
    void OnUpdate() override;
    void OnPause() override;
    void OnResume() override;
    void OnProcessHit(const Kavrel::HitInfo& hit) override;
    void OnRoundComplete() override;

    Routine ShowRefusal(JsonObject answer);
    Task<SpritePtr> LoadUiPicture(std::string fileName);
    Routine Dress(JsonObject answer);
    void ApplyStatus(const JsonObject& status);
    void ApplyCharacters(const JsonArray& entries) const;
    void StartReels();
    Routine PresentResult();
    void AwardPrizes();
    Routine ResetCharacters(Seconds delay);
    void SetAutoPlay(AutoPlay mode);
    void SetPlayLock(bool locked);
    void RefreshAutoButton() const;
    void EnableExitAndHelp(bool enabled) const;

    Ref<SingleCampaign::TextureLoader> m_textureLoader;
    int m_iSlotId = 0;
    float m_fGaugeCurrent = 0;
    float m_fGaugeMax = 0;
    /// Each reel's strip index; a reel that an answer does not name keeps its last.
    std::vector<int> stops = std::vector<int>(kReelCount);
    /// The last spin's answer.
    JsonObject m_jsonPlayFact;
    bool m_bPlayLock = false;
    /// The set-up has been answered, so that auto-play can start.
    bool isSetUp = false;
    AutoPlay autoPlay = AutoPlay::Off;
    RoutineHandle m_resetJobControllerAnim;
};
