#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

inline namespace Engine {

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = readable ? readable.get() : type.name();
    if (constexpr std::string_view kPrefix = "Engine::"; name.starts_with(kPrefix)) {
        name.remove_prefix(kPrefix.size());
    }
    return std::string(name);
}

} // namespace Engine
