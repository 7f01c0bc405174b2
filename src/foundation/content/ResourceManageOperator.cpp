/*
 * Compares the server's resource list with the files on disk and downloads what is missing or
 * older. SetResourceList has to come first: it builds the targets that DownloadProccess goes
 * through, one Download at a time. Progress, the end and errors reach the listeners through the
 * three events. SaveResource decides how the bytes are stored, and IsCurrent looks under the same
 * unpacked name on the next check.
 */
#include "foundation/content/ResourceManageOperator.h"

#include "engine/core/Time.h"
#include "foundation/content/FileManager.h"
#include "foundation/content/GZipUtil.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/WWWClient.h"

namespace Lumbra {
namespace {

using Orvell::FileManager::FileManager;

bool IsCurrent(const Structure::ResourceInfo& resource)
{
    const auto isNewEnough = [&](std::string_view path) {
        const auto written = FileManager::GetTimeStamp(FileManager::GetPersistentDataPath(path));
        return resource.timestamp <= static_cast<double>(written);
    };
    // Either form will do, the file as named or its unpacked contents. A missing file has the time
    // -1, so it is older than any timestamp from 0 up; a file written at 120 is current for a
    // timestamp of 100.
    return isNewEnough(resource.source) || isNewEnough(GZipUtil::UnpackedPath(resource.source));
}

} // namespace

std::string ResourceManageOperator::UrlOf(std::string_view source)
{
    const std::string& domain = GlobalDefine::GetResourceDownloadDomain();
    // Nothing is put between domain and source, hence the slash that the source must begin with.
    return domain.empty() ? GlobalDefine::CreateResourceDownloadUrl(source)
                          : fmt::format("http://{}{}", domain, source);
}

void ResourceManageOperator::SetResourceList(const std::vector<Structure::ResourceInfo>& resources)
{
    // Set even when nothing needs downloading: an empty list finishes at once, while one that was
    // never set is logged as an error.
    requestTargets = std::vector<RequestTarget>();
    for (const Structure::ResourceInfo& resource : resources) {
        if (!IsCurrent(resource)) {
            requestTargets->push_back({.RequestUrl = UrlOf(resource.source),
                                       .SavePath = resource.source,
                                       .size = resource.size});
        }
    }
}

double ResourceManageOperator::GetTargetSize() const
{
    // Files already done count too, so the total stays the same through a run and a repeated one.
    double total = 0;
    if (requestTargets) {
        for (const RequestTarget& target : *requestTargets) {
            total += target.size;
        }
    }
    return total;
}

void ResourceManageOperator::AddOnFinishAction(Owner owner, Event<>::Callback handler)
{
    OnFinish.Add(std::move(owner), std::move(handler));
}

void ResourceManageOperator::AddOnProgressAction(Owner owner, ProgressEvent::Callback handler)
{
    OnProgress.Add(std::move(owner), std::move(handler));
}

void ResourceManageOperator::AddOnErrorAction(Owner owner, Event<std::string>::Callback handler)
{
    OnError.Add(std::move(owner), std::move(handler));
}

Routine ResourceManageOperator::DownloadProccess()
{
    if (!requestTargets) {
        Log::Error("not setuped request targets.");
        co_return;
    }
    // The loop reads a copy that stays put across the waits, while the done marks go into the
    // member, where a later run finds them.
    const std::vector<RequestTarget> targets = *requestTargets;
    double filesDone = 0;
    double bytesDone = 0;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        if (!targets[index].IsDone) {
            if (const Result<> saved = co_await Download(targets[index], filesDone, bytesDone);
                !saved) {
                OnError.Raise(saved.Error());
                co_return;
            }
            requestTargets->at(index).IsDone = true;
        }
        // Files done earlier are added as well. With sizes 100 and 300 and the first one done, a
        // new run reports 1 of 2 files and 100 of 400 bytes straight away.
        bytesDone += targets[index].size;
        ReportProgress(++filesDone, bytesDone);
    }
    OnFinish.Raise();
}

Task<Result<>> ResourceManageOperator::Download(RequestTarget target, double filesDone,
                                                double bytesDone)
{
    const std::string& url = target.RequestUrl;
    const Transfer transfer({url, {{"User-Agent", WWWClient::GetUserAgent()}}});
    // One deadline for the whole file, not for each pause: a transfer that is still moving is
    // given up as well.
    const Seconds deadline = Time::Now() + RESOURCE_DOWNLOAD_TIMEOUT_SEC;
    while (!transfer.IsDone()) {
        // Adds the running file's share: 100 bytes done and half of a 300-byte file give 250. The
        // file count does not move until the file is saved.
        ReportProgress(filesDone, bytesDone + target.size * transfer.Progress());
        if (Time::HasReached(Time::Now(), deadline)) {
            transfer.Abandon();
            co_return Failure{url + ": is timeouted"};
        }
        co_await NextFrame();
    }
    if (!transfer.Succeeded()) {
        co_return Failure{fmt::format("[request error]{} : {}", url, transfer.Error())};
    }
    const Result<> saved = SaveResource(target.SavePath, transfer.Text());
    co_return saved ? saved : Failure{fmt::format("[save error]{} : {}", url, saved.Error())};
}

void ResourceManageOperator::ReportProgress(double filesDone, double bytesDone) const
{
    // Needs a list that has been set; DownloadProccess checks this before it gets here.
    OnProgress.Raise(filesDone, static_cast<double>(requestTargets->size()), bytesDone,
                     GetTargetSize());
}

Result<> ResourceManageOperator::SaveResource(std::string_view source, std::string_view bytes)
{
    const std::string path = FileManager::GetPersistentDataPath(GZipUtil::UnpackedPath(source));
    // The ending is tested on the source, because the path has already lost it.
    return source.ends_with(GZipUtil::EXT) ? GZipUtil::UnpackTo(path, bytes)
                                           : FileManager::WriteBinary(path, bytes);
}

Result<> ResourceManageOperator::DecompressAssetBundle(const std::string& fullPath)
{
    if (!fullPath.ends_with(GZipUtil::EXT)) {
        return {};
    }
    const Result<> unpacked =
        GZipUtil::Decomporess(fullPath, std::string(GZipUtil::UnpackedPath(fullPath)));
    // A damaged packed file goes too, or it would pass for a current download.
    const Result<> deleted = FileManager::DeleteFile(fullPath);
    // The unpacking error comes first. If the unpacking worked but the packed file could not be
    // deleted, that failure is returned.
    return unpacked ? deleted : unpacked;
}

void ResourceManageOperator::RemoveAllResources()
{
    // The empty path stands for the files folder itself, so everything in it goes, not just what
    // was downloaded from a list.
    const std::string root = FileManager::GetPersistentDataPath("");
    if (const Result<> emptied = FileManager::DeleteAllFilesInDirectory(root); !emptied) {
        Log::Write(emptied.Error());
    }
}

} // namespace Lumbra
