/*
 * Works through a queue of downloads in a single routine, which OnUpdate starts when files are
 * waiting and none is running.
 */
#include "foundation/content/FileDownload.h"

#include "engine/core/Log.h"
#include "engine/net/Transfer.h"
#include "foundation/content/FileManager.h"

using Orvell::FileManager::FileManager;

void FileDownload::OnUpdate()
{
    if (!downloading.IsRunning() && !m_queueDownloadPath.empty()) {
        downloading = Start(DownloadQueue());
    }
}

Routine FileDownload::DownloadQueue()
{
    while (!m_queueDownloadPath.empty()) {
        // The entry is copied out before it is popped, so its texts outlast the waiting below.
        const auto [server, folder, file, callback] = m_queueDownloadPath.front();
        m_queueDownloadPath.pop_front();

        // Folder "a" and file "b.bin" give "a/b.bin"; an empty folder adds no slash.
        const std::string path = folder.empty() ? file : fmt::format("{}/{}", folder, file);
        const Transfer answer = co_await Fetch({fmt::format("{}/{}", server, path)});
        if (answer.Succeeded()) {
            const std::string fullPath = FileManager::GetPersistentDataPath(path);
            if (const Result<> saved = FileManager::WriteBinary(fullPath, answer.Text()); !saved) {
                Log::Write(saved.Error());
            }
        }
        if (callback) {
            callback(server, folder, file);
        }
    }
}
