#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Lumbra {
class ResourceManageOperator;
}

/// Shows the progress of the resource download, and offers a retry whenever it fails.
class ResourceUIController : public Component {
public:
    void ResourceManagerInit(Lumbra::ResourceManageOperator& downloader);
    void StartResourceUI();

    Ref<Object> ResourceUiRoot;
    Ref<Image> ProgressBar;
    Ref<Label> proNum;

private:
    void ResourceManager_OnProgress(double filesDone, double fileCount, double bytesDone,
                                    double totalBytes);
    void ResourceManager_OnFinish();
    void ResourceManager_OnError(const std::string& error);
    void Retry();

    Ref<Lumbra::ResourceManageOperator> resourceManageOperator;
    bool isDownloadErrored = false;
};
