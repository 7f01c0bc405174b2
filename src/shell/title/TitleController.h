#pragma once

#include "engine/scene/Object.h"

inline namespace Engine {
class Button;
class TextInput;
class Toggle;
} // namespace Engine

namespace Lumbra {

class FadeSprite;

/// The texts at the foot of the title.
struct VersionHolder {
    std::string version;
    std::vector<std::string> message_list;
};

/// The first scene: shows the title until it has faded or is tapped, looks up the servers' domains
/// and goes on to the login.
class TitleController : public Component {
public:
    /// Adds the device's model and the game server's domain to the info lines, in place of the
    /// ones that it added before.
    void RefreshMessageList();
    /// Copies the resources that travel with the executable into the files folder.
    Routine TransferBuiltinResource();

    Ref<FadeSprite> BlackScreenCover;
    /// How long the title stays between its two fades.
    Seconds FadeDuration = 3s;
    Ref<Button> ScreenButton;
    /// Asks for the tap on `ScreenButton`, while that skips the title.
    Ref<Object> invitation;
    /// Shown while the lookup runs.
    Ref<Object> loadingSign;

    VersionHolder versionHolder;
    Ref<Object> m_goInfoRoot;
    Ref<Object> infoLabelTemplate;

    Ref<Button> m_btnDeleteAccount;
    Ref<Object> m_goDeleteAccountDialog;
    Ref<Button> m_btnDeleteAccountYes;
    Ref<Button> m_btnDeleteAccountNo;

    Ref<Object> m_goDebugRoot;
    Ref<Button> HostSelectorButton;
    Ref<Toggle> m_tgUseDebugTime;
    Ref<TextInput> m_ifDebugTime;

    std::vector<Ref<Object>> hideTransferObjectList;
    Ref<Object> showTrasferObject;

private:
    void OnStart() override;
    void OnUpdate() override;

    void TitleInit();
    Object& AddInfoLine(std::string text);
    void SetShowTransfer(bool isShow);

    void Skip();
    void AskToDeleteAccount();
    void AgreeToDeleteAccount();
    void KeepAccount();

    Routine LoadLoginSceneAsync();
    Routine LoadLevelToLogin();

    std::vector<Ref<Object>> messageObjectList;
    RoutineHandle titleRoutine;
    bool IsFinished = false;
    bool isLoaded = false;
};

} // namespace Lumbra
