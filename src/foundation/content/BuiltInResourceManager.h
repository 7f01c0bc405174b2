#pragma once

#include "engine/core/Result.h"
#include "engine/scene/Component.h"

/// Copies the files of the built-in folder "BuiltIn" into the files folder, so that the resource
/// download finds them there.
class BuiltInResourceManager : public Component {
public:
    /// The current scene's, made if it has none.
    static BuiltInResourceManager& Instance();

    /// Lists the files that are not there yet; false if there are none.
    bool Scan();
    /// Starts copying what the last Scan listed.
    RoutineHandle Transfer() { return Start(Copy(pathBuiltInList)); }

    /// Whether the files folder has that file or, for a packed bundle, its contents.
    static bool FileExist(std::string_view path);
    static Result<> SaveLocalStorage(std::string_view path, std::string_view bytes);

private:
    static Routine Copy(std::vector<std::string> paths);

    /// Within the built-in folder, each with a leading slash.
    std::vector<std::string> pathBuiltInList;
};
