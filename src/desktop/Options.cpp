/*
 * Turns the command line into an Options value, or into a Failure whose text can be shown to the
 * user. Parse lets QCommandLineParser split the arguments, refuses what cannot be used, and only
 * then looks at the help and version switches, so a faulty line fails even with --help on it.
 * Parse and Help take their defaults from the same two functions, so the help text shows the paths
 * that really apply.
 */
#include "desktop/Options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace {

QString DefaultConfigFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/lumbra/client.json";
}

QString DefaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/lumbra";
}

constexpr auto kHelp = R"(Usage: lumbra [--config FILE] [--data-dir DIR] [LAUNCH_URL]

  --config FILE   the servers and credentials, as JSON
                  (default: %1)
  --data-dir DIR  where settings and downloaded files are kept
                  (default: %2)
  LAUNCH_URL      a link whose query is sent with the login
  -h, --help      show this text
  --version       show the version
)";

/// An unknown option as it was written, with its dashes and without its value.
QString AsWritten(const QString& name, std::span<const char* const> arguments)
{
    // Skips the program's name, so the span must hold at least one argument.
    for (const char* argument : arguments.subspan(1)) {
        const QString written = QString(argument).section('=', 0, 0);
        if (written == "-" + name || written == "--" + name) {
            return written;
        }
    }
    // Reached when no argument matches as a whole, as in a cluster of letters: for -xh the parser
    // reports x, shown as -x.
    return (name.size() == 1 ? "-" : "--") + name;
}

} // namespace

Result<Options> Options::Parse(std::span<const char* const> arguments)
{
    const QCommandLineOption config("config", {}, "FILE", DefaultConfigFile());
    const QCommandLineOption data("data-dir", {}, "DIR", DefaultDataFolder());
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");
    QCommandLineParser parser;
    parser.addOptions({config, data, help, version});
    if (!parser.parse(QStringList(arguments.begin(), arguments.end()))) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
            return Failure{
                "Unknown option: " + AsWritten(unknown.front(), arguments).toStdString() + "."};
        }
        return Failure{parser.errorText().toStdString()};
    }
    const QStringList rest = parser.positionalArguments();
    if (rest.size() > 1) {
        return Failure{"Only one launch URL can be given."};
    }
    // A quoted empty argument still counts as a positional one.
    if (rest.size() == 1 && rest.front().isEmpty()) {
        return Failure{"The launch URL is empty."};
    }
    // The default covers only a missing option; --config= replaces it with an empty value.
    if (parser.value(config).isEmpty()) {
        return Failure{"The configuration's name is empty."};
    }
    if (parser.value(data).isEmpty()) {
        return Failure{"The data folder's name is empty."};
    }

    // A relative data folder is resolved against the working directory now: "save" given in /tmp
    // becomes /tmp/save. Without a URL, rest.value(0) is an empty string.
    Options options{
        .configFile = parser.value(config).toStdString(),
        .dataFolder = QDir(parser.value(data)).absolutePath().toStdString(),
        .launchUrl = rest.value(0).toStdString(),
    };
    if (parser.isSet(help)) {
        options.action = Action::ShowHelp;
    } else if (parser.isSet(version)) {
        options.action = Action::ShowVersion;
    }
    return options;
}

std::string Options::Help()
{
    // This form of arg fills both marks in one pass, so a %2 inside the first path is left alone.
    return QString(kHelp).arg(DefaultConfigFile(), DefaultDataFolder()).toStdString();
}
