#pragma once

#include <string>
#include <typeinfo>

inline namespace Engine {

/// A type's name as written in code, with its namespaces but for the engine's own.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace Engine
