/*
 * Opens dialogs through the manager, answers them by button text and checks what each caller's
 * callback receives.
 */
#include "foundation/platform/NativeDialogManager.h"

#include "support/SceneTest.h"

namespace Lumbra {
namespace {

using NativeDialogManagerTest = SceneTest;
using Texts = std::vector<std::string>;

TEST_F(NativeDialogManagerTest, EachAlertAnswersItsOwnCaller)
{
    Texts closed;
    NativeDialogManager& dialogs = NativeDialogManager::Instance();
    dialogs.CreateDefaultNetworkConnectionErrorDialog(false, [&] { closed.push_back("first"); });
    dialogs.CreateAlert("", "message", "OK", [&] { closed.push_back("second"); });

    // Both dialogs are pending here, and only the second has an "OK" button, so the first must
    // stay open and silent until its own text is answered.
    alerts.Answer("OK");
    Step(2);
    EXPECT_EQ(closed, Texts{"second"});

    alerts.Answer("了解");
    Step(2);
    EXPECT_EQ(closed, (Texts{"second", "first"}));
    EXPECT_EQ(Find("NativeDialogRoot")->ChildCount(), 0);
}

TEST_F(NativeDialogManagerTest, TwoButtonsReportTrueForTheNegativeOne)
{
    for (const auto& [button, isRetry] : {std::pair{"リトライ", true}, {"了解", false}}) {
        std::optional<bool> answer;
        NativeDialogManager::Instance().CreateDefaultNetworkConnectionErrorDialog(
            [&](bool retry) { answer = retry; });
        // Each pass opens a fresh dialog. The optional starts empty, so a callback that never came
        // would match neither true nor false.
        EXPECT_EQ(alerts.open.at(0).buttons, (Texts{"リトライ", "了解"}));
        alerts.Answer(button);
        Step(2);
        EXPECT_EQ(answer, isRetry);
    }
}

} // namespace
} // namespace Lumbra
