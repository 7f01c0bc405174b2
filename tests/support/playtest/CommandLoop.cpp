/*
 * Waits for standard input within Qt's event loop, cuts it into lines and prints the driver's
 * answer to each. A command that throws a standard exception is answered with its text, and the
 * loop goes on.
 */
#include "support/playtest/CommandLoop.h"

#include "engine/data/Text.h"
#include "support/playtest/Driver.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <fmt/core.h>

#include <array>
#include <unistd.h>

namespace {

JsonObject Answer(Driver& driver, const std::string& line)
{
    try {
        JsonObject answer = driver.Run(line);
        answer.Set("ok", true);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace

int RunCommandLoop(Driver& driver)
{
    std::string unread;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        // Commands let frames run while they wait, and must not be overtaken by the next one.
        input.setEnabled(false);
        std::array<char, 4096> chunk{};
        const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
        // Zero is the end of the input and a negative count an error; both end the application.
        if (count <= 0) {
            QCoreApplication::exit();
            return;
        }
        unread.append(chunk.data(), count);
        // A chunk may hold several lines or end inside one: "tap A\nta" answers "tap A" and keeps
        // "ta" for the next read.
        while (Contains(unread, "\n")) {
            std::string line;
            std::tie(line, unread) = SplitOnce(unread, "\n");
            fmt::print("{}\n", Answer(driver, line).ToString());
            // Output to a pipe is buffered in blocks, so without this the reader could wait for an
            // answer that is still held here.
            std::fflush(stdout);
        }
        input.setEnabled(true);
    });
    return QCoreApplication::exec();
}
