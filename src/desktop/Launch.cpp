#include "desktop/Launch.h"

#include "desktop/Options.h"
#include "desktop/QtWebView.h"
#include "desktop/QuitOnSignal.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"

#include <QApplication>
#include <QOpenGLContext>

#include <clocale>
#include <filesystem>
#include <malloc.h>

namespace fs = std::filesystem;

namespace {

constexpr int kUsageError = 2;
/// Blocks from this size on, such as a picture's pixels, are mapped on their own.
constexpr int kOwnMappingBytes = 1 << 20;

Result<Configuration> ReadConfiguration(const std::string& file)
{
    const Result<std::string> text = Files::Read(file);
    if (!text) {
        return Failure{fmt::format("Cannot read the configuration {}. Name one with --config, or "
                                   "start with ./play to use the practice server.",
                                   file)};
    }
    Result<Configuration> configuration = Configuration::Parse(*text);
    if (!configuration) {
        return Failure{
            fmt::format("Cannot use the configuration {}: {}.", file, configuration.Error())};
    }
    if (std::string& caFile = configuration->extraCaFile; !caFile.empty()) {
        caFile = fs::path(file).parent_path() / caFile;
        if (!Files::Exists(caFile)) {
            return Failure{
                fmt::format("The \"extra_ca_file\" of {} is not there: {}", file, caFile)};
        }
    }
    return configuration;
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int Refuse(const std::string& reason, int exitCode = EXIT_FAILURE)
{
    Log::Write(reason);
    return exitCode;
}

} // namespace

Result<Launch> Launch::Prepare(const Options& options)
{
    const Result<Configuration> configuration = ReadConfiguration(options.configFile);
    if (!configuration) {
        return Failure{configuration.Error()};
    }

    std::error_code error;
    const std::string builtin = Folders::BuiltinBesideExecutable();
    if (!fs::is_directory(builtin, error)) {
        return Failure{fmt::format("The built-in assets are missing: {}", builtin)};
    }

    const Folders folders = Folders::Under(options.dataFolder, builtin);
    if (fs::create_directories(folders.files, error); error) {
        return Failure{
            fmt::format("Cannot make the folder {}: {}", folders.files, error.message())};
    }
    // Nothing writes there yet, so what is unfinished there was cut short by an earlier run, for
    // a file that the next download may never write again.
    if (const Result<> swept = Files::RemoveAllUnfinished(folders.files); !swept) {
        Log::Write(swept.Error());
    }
    return Launch{*configuration, folders, options.launchUrl};
}

int RunApplication(int argc, char** argv, const std::function<int(const Launch&)>& play)
{
    const Result<Options> options = Options::Parse({argv, argv + argc});
    if (!options) {
        return Refuse(options.Error() + " See --help.", kUsageError);
    }
    if (options->action != Options::Action::Play) {
        const bool help = options->action == Options::Action::ShowHelp;
        fmt::print("{}", help ? Options::Help() : "Lumbra " LUMBRA_VERSION "\n");
        return EXIT_SUCCESS;
    }
    const Result<Launch> launch = Launch::Prepare(*options);
    if (!launch) {
        return Refuse(launch.Error());
    }
    if (!HasDisplay()) {
        return Refuse("There is no display to open the window on.");
    }

    // Pictures are decoded and uploaded in blocks of megabytes that a battle frees again. Left
    // to itself, the allocator soon takes such blocks from its heap, where the small ones that
    // stay after them keep the freed pages out of the system's reach; mapped of their own, each
    // goes back when it is freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    QtWebView::Prepare(launch->configuration.outsideUrlScheme);
    // Qt and the browser would read the arguments as switches of their own.
    int nameOnly = 1;
    const QApplication application(nameOnly, argv);
    // Qt has just taken over the user's locale, whose decimal comma would reach the wire.
    std::setlocale(LC_NUMERIC, "C");
    if (!QOpenGLContext().create()) {
        return Refuse("The display offers no OpenGL.");
    }
    const QuitOnSignal quitOnSignal;
    return play(*launch);
}
