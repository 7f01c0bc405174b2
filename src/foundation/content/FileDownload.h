#pragma once

#include "engine/scene/Component.h"

#include <deque>

/// Downloads queued files into the files folder, one after another.
class FileDownload : public Component {
public:
    struct Param {
        /// Gets the three texts below, whether or not the download succeeded.
        using OnFileDonloaded =
            std::function<void(const std::string&, const std::string&, const std::string&)>;

        std::string strServerUrl;
        /// The folder, both on the server and here; may be empty.
        std::string strLocalPath;
        std::string strFilename;
        OnFileDonloaded callback;
    };

    void Download(Param item) { m_queueDownloadPath.push_back(std::move(item)); }

private:
    void OnUpdate() override;
    Routine DownloadQueue();

    std::deque<Param> m_queueDownloadPath;
    RoutineHandle downloading;
};
