#pragma once

// The duration alone, without the calendar and formatting that <chrono> makes every file parse.
#if __has_include(<bits/chrono.h>)
#include <bits/chrono.h>
#else
#include <chrono>
#endif

inline namespace Engine {

/// Every duration: `1.5s`, `200ms`, `Seconds(number)`; `count()` gives the number back.
using Seconds = std::chrono::duration<double>;

using namespace std::chrono_literals;

} // namespace Engine
