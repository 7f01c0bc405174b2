#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

inline namespace Engine {
namespace Log {

namespace {

// The log outlives every World: it must work while one is being made or torn down.
Sink currentSink;
int errorCount = 0;

} // namespace

void Write(std::string_view line)
{
    std::string clean(line);
    std::ranges::replace_if(clean, [](unsigned char c) { return c < ' '; }, ' ');
    ++errorCount;
    if (currentSink) {
        currentSink(clean);
    } else {
        std::fprintf(stderr, "lumbra: %s\n", clean.c_str());
    }
}

void Exception(const std::exception_ptr& exception, std::string_view where)
{
    const std::string_view separator = where.empty() ? "" : ": ";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Error("{}{}{}", where, separator, error.what());
    } catch (...) {
        Error("{}{}an exception of an unknown type", where, separator);
    }
}

int ErrorCount()
{
    return errorCount;
}

Sink Redirect(Sink sink)
{
    return std::exchange(currentSink, std::move(sink));
}

} // namespace Log
} // namespace Engine
