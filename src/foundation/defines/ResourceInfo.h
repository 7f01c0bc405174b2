#pragma once

#include <string>

namespace Lumbra::Structure {

/// One downloadable file in the login's resource list.
struct ResourceInfo {
    /// Its path, both on the server and in the files folder.
    std::string source;
    /// In bytes.
    double size = 0;
    /// When it last changed, in seconds since the Unix epoch.
    double timestamp = 0;
    bool lazyload = false;
};

} // namespace Lumbra::Structure
