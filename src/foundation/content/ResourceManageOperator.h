#pragma once

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/scene/Component.h"
#include "foundation/defines/ResourceInfo.h"

namespace Lumbra {

/// One file that has to be downloaded.
struct RequestTarget {
    std::string RequestUrl;
    /// Relative to the files folder.
    std::string SavePath;
    bool IsDone = false;
    /// In bytes, as the server declares it.
    double size = 0;
};

/// Brings the files folder up to date with the server's resource list, one file at a time.
class ResourceManageOperator : public Component {
public:
    static constexpr Seconds RESOURCE_DOWNLOAD_TIMEOUT_SEC = 30s;

    /// Files done, file count, bytes done, total bytes.
    using ProgressEvent = Event<double, double, double, double>;

    /// Chooses the entries that are missing or out of date.
    void SetResourceList(const std::vector<Structure::ResourceInfo>& resources);
    /// The declared bytes of the chosen files.
    double GetTargetSize() const;

    void AddOnFinishAction(Owner owner, Event<>::Callback handler);
    void AddOnProgressAction(Owner owner, ProgressEvent::Callback handler);
    void AddOnErrorAction(Owner owner, Event<std::string>::Callback handler);

    /// Ends with OnFinish or at the first OnError. A later run passes over the files that are done.
    Routine DownloadProccess();
    void StartDownloadProceccess() { Start(DownloadProccess()); }
    void AbortDownloadProceccess() { StopAllRoutines(); }
    void CallFinishHandlers() { OnFinish.Raise(); }

    /// Where the file at `source`, which begins with a slash, is downloaded from.
    static std::string UrlOf(std::string_view source);
    /// Stores a resource in the files folder, a packed bundle as its contents alone. After a
    /// failure the earlier file is still whole and nothing new is left.
    static Result<> SaveResource(std::string_view source, std::string_view bytes);
    /// Replaces a packed bundle file by its contents; any other file is left alone.
    static Result<> DecompressAssetBundle(const std::string& fullPath);
    /// Empties the files folder.
    static void RemoveAllResources();

    Event<> OnFinish;
    ProgressEvent OnProgress;
    Event<std::string> OnError;

private:
    Task<Result<>> Download(RequestTarget target, double filesDone, double bytesDone);
    void ReportProgress(double filesDone, double bytesDone) const;

    std::optional<std::vector<RequestTarget>> requestTargets;
};

} // namespace Lumbra
