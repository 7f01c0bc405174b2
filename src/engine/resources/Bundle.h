#pragma once

#include "engine/resources/Pack.h"
#include "engine/scene/Object.h"

inline namespace Engine {

class Bundle;
/// A bundle is loaded for as long as one of these is kept.
using BundlePtr = std::shared_ptr<const Bundle>;

/// A loaded archive of pictures and clips. While it lasts, the scenes that it names can be loaded
/// and its templates taken; its contents are found through Resources.
class Bundle {
public:
    /// Loads the bytes of a bundle file.
    static Result<BundlePtr> Load(std::string name, std::string bytes);

    /// Supplies the code of a template that the bundle of that name lists.
    static void RegisterTemplate(std::string_view bundle, std::string_view name, Template build);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const Pack>& Contents() const { return contents_; }
    const std::vector<std::string>& SceneNames() const { return scenes_; }
    /// Empty unless the bundle lists the name and its code is registered. Ignores case.
    Template FindTemplate(std::string_view name) const;

private:
    Bundle() = default;

    std::string name_;
    std::shared_ptr<const Pack> contents_;
    std::vector<std::string> scenes_;
    std::vector<std::string> templates_;
    std::vector<std::shared_ptr<void>> unlockedScenes_;
};

} // namespace Engine
