/*
 * Mirrors the downloader's events on the screen: progress moves a bar and a percentage, and an
 * error aborts the download and opens a dialog whose callback starts it again. ResourceManagerInit
 * has to come first, as it stores the downloader that the abort and the retry use.
 */
#include "shell/login/ResourceUIController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/ResourceManageOperator.h"
#include "foundation/platform/NativeDialogManager.h"

void ResourceUIController::ResourceManagerInit(Lumbra::ResourceManageOperator& downloader)
{
    resourceManageOperator = downloader;
    downloader.OnProgress.Add(this, &ResourceUIController::ResourceManager_OnProgress);
    downloader.OnFinish.Add(this, &ResourceUIController::ResourceManager_OnFinish);
    downloader.OnError.Add(this, &ResourceUIController::ResourceManager_OnError);
}

void ResourceUIController::StartResourceUI()
{
    ResourceUiRoot->SetActive(true);
}

void ResourceUIController::ResourceManager_OnProgress(double filesDone, double fileCount, double,
                                                      double)
{
    // Progress counts files and not bytes, so a large file moves the bar no further than a small
    // one. With 1 of 4 files done the bar stands at 0.25 and the label at 25%.
    ProgressBar->SetFillAmount(Ratio(filesDone, fileCount));
    proNum->SetText(fmt::format("準備中 {}%", ToInt(Ratio(filesDone * 100, fileCount))));
}

void ResourceUIController::ResourceManager_OnFinish()
{
    ProgressBar->SetFillAmount(1);
    proNum->SetText("100%");
}

void ResourceUIController::ResourceManager_OnError(const std::string& error)
{
    // Further errors are dropped until Retry clears the flag, so that one broken download brings
    // up one dialog.
    if (isDownloadErrored) {
        return;
    }
    isDownloadErrored = true;
    Log::Write(error);
    resourceManageOperator->AbortDownloadProceccess();
    Lumbra::NativeDialogManager::Instance().CreateDefaultNetworkConnectionErrorDialog(
        true, Owned(this, [this] { Retry(); }));
}

void ResourceUIController::Retry()
{
    // Cleared before the restart, so that an error raised while starting is reported again.
    isDownloadErrored = false;
    resourceManageOperator->StartDownloadProceccess();
}
