#pragma once

#include "engine/net/Transfer.h"
#include "engine/ui/Image.h"

namespace SingleCampaign {

/// Fetches the skill icons from the game server, and reads the battle's background from its file.
class GetImageFromWeb : public Component {
public:
    using OnFile = std::function<void(const Transfer&)>;

    /// Does nothing if the image already shows that icon.
    void GetSkillIcon(Ref<Image> icon, std::string_view id);
    void GetBG(const std::string& path, OnFile onRead);

private:
    static Routine LoadIcon(Ref<Image> icon, std::string url);
    static Routine ReadFile(std::string path, OnFile onRead);
};

} // namespace SingleCampaign
