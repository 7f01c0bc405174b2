#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

inline namespace Engine {

/// The error log: a line each on standard error. Never give it a session id or a credential.
namespace Log {

/// Writes one line. Control characters become spaces, so outside text cannot forge a line.
void Write(std::string_view line);

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(fmt::format(format, std::forward<Args>(args)...));
}

/// Logs what the exception says, after `where` if that is given.
void Exception(const std::exception_ptr& exception, std::string_view where = {});

/// How many lines this process has logged.
int ErrorCount();

using Sink = std::function<void(std::string_view line)>;

/// Sends the lines elsewhere (an empty sink means standard error) and returns the previous sink.
Sink Redirect(Sink sink);

} // namespace Log

/// Calls `action`; an exception ends only that call, and is logged.
template <class Action>
void Guarded(Action&& action) noexcept
{
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace Engine
