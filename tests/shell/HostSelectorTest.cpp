/*
 * Checks the window in which a developer picks a server: the host list in two answer formats, the
 * selection, and the debug panel that changes stored settings. The fixture opens the scene,
 * disables its loader and points the controller at a faked address; a request then gets half a
 * second to fill the list. Rows are found by three-digit running numbers, which count group
 * headings too.
 */
#include "shell/ShellTest.h"

#include "engine/data/MessagePack.h"
#include "engine/data/StoredSettings.h"
#include "engine/ui/Controls.h"
#include "foundation/net/APIConfig.h"
#include "foundation/net/EncodingUtility.h"
#include "shell/hostselector/HostSelectLoader.h"
#include "shell/hostselector/HostSelectorConfig.h"
#include "shell/hostselector/HostSelectorController.h"

namespace Lumbra {
namespace {

using namespace Orvell::DebugUtilities;

class HostSelectorTest : public ShellTest {
protected:
    HostSelectorTest()
    {
        Orvell::Http::APIConfigManager::SetConfig(std::make_shared<LumbraAPIConfig>());
        LoadScene(ESceneNames::HostSelector);
        Step();
        // The scene can go on to the page with nothing tapped, so the loader is disabled to keep
        // the window open for the test.
        FindOfType<HostSelectLoader>()->SetEnabled(false);
        selector = FindOfType<HostSelectorController>();
        selector->DebugApiUrl = "http://list.test/hosts";
        selector->ShowWindow();
    }

    void RequestList()
    {
        selector->RequestDebugHostGroupList();
        RunFor(0.5s);
    }

    Ref<HostSelectorController> selector;
};

TEST_F(HostSelectorTest, ListsTheHostsAndKeepsOneSelected)
{
    HostSelectorConfigManager::SetConfig(std::make_shared<HostSelectorConfig>());
    http.On("hosts").Reply(R"([{"group_name":"開発","hosts":["http://a","http://b"]}])");
    // Set before the request, so the row for this address is already on when the list appears: 000
    // is the heading, 001 and 002 are the hosts.
    selector->SelectedUrl = "http://b";
    RequestList();
    EXPECT_EQ(Ui::TextOf("000"), "開発");
    EXPECT_TRUE(Find<Toggle>("002")->IsOn());

    Tap("001");
    EXPECT_EQ(selector->SelectedUrl, "http://a");
    EXPECT_FALSE(Find<Toggle>("002")->IsOn());

    RequestList();
    // Numbers run on with a second request: 003 is the new heading and 004 the first host, which
    // is still selected.
    EXPECT_TRUE(Find<Toggle>("004")->IsOn());

    selector->OnSaveClicked.Add(selector, &HostSelectorController::HideWindow);
    Tap("SaveButton");
    // Closing and reopening the window starts the numbers at 000 again, so three rows end at 002.
    selector->ShowWindow();
    RequestList();
    EXPECT_TRUE(Find("002") && !Find("003"));
}

TEST_F(HostSelectorTest, ReadsTheEncipheredListToo)
{
    HostSelectorConfigManager::SetConfig(std::make_shared<HostSelectorConfigDefault>());
    const auto envelope = JsonObject::Parse(R"({"payload":[{"env":"検証","hosts":[]}]})");
    // Packed first and enciphered second, so reading has to undo the two in the opposite order.
    // This configuration also expects an envelope and another key for the group name.
    http.On("hosts").Reply(Orvell::Http::Util::EncodingUtility::Crypto::Encrypt(
        "0123456789abcdef", MessagePack::Pack(envelope)));
    RequestList();
    EXPECT_EQ(Ui::TextOf("000"), "検証");
}

TEST_F(HostSelectorTest, TheDebugPanelTakesTheWindowsPlaceAndChangesSettings)
{
    const StoredSettings& settings = Service<StoredSettings>();
    Tap("ShowDebugPanel");
    EXPECT_FALSE(Find("HostSelectWindow"));

    Tap("DEBUG_ALLOC_VIEWER/On");
    Tap("SINGLECAMPAIGN_DEBUG_MENU/On");
    // Switching off removes the key instead of storing a second value, hence the check for
    // absence.
    Tap("DEBUG_ALLOC_VIEWER/Off");
    EXPECT_FALSE(settings.Has("DEBUG_ALLOC_VIEWER"));
    EXPECT_EQ(settings.GetString("SINGLECAMPAIGN_DEBUG_MENU"), "ON");
    Tap("DeleteSettings");
    EXPECT_FALSE(settings.Has("SINGLECAMPAIGN_DEBUG_MENU"));

    // The same button leads back to the window.
    Tap("ShowDebugPanel");
    EXPECT_TRUE(Find("HostSelectWindow"));
}

} // namespace
} // namespace Lumbra
