/*
 * Turns the command line into an `Options` value and gives both programs one place where errors
 * are reported. `runProgram` gathers the arguments, lets `Options::parse` check them, and then
 * either prints the usage or hands the options to `run`. The readers for the deployment, the
 * platform and the screen each take one option's text and raise `Error` for a value they cannot
 * accept, so a wrong option ends the program before `run` is called.
 */
#include "desktop/Options.h"

#include "base/Error.h"
#include "base/Json.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStandardPaths>

#include <iostream>
#include <map>

namespace kormela {
namespace {

constexpr int SMALLEST_SIDE = 100;
constexpr int LARGEST_SIDE = 8192;

Deployment readDeployment(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"cannot read %1: %2"_qs.arg(path, file.errorString()));
    const QJsonValue settings = json::decode(file.readAll());
    if (!settings.isObject())
        throw Error(u"%1 does not hold a JSON object"_qs.arg(path));
    return Deployment::fromJson(settings.toObject());
}

PlatformKind readPlatform(const QString& name)
{
    const std::map<QString, PlatformKind> platforms{{u"android"_qs, PlatformKind::Android},
                                                    {u"ios"_qs, PlatformKind::Ios},
                                                    {u"simulator"_qs, PlatformKind::Simulator}};
    // Checked first because `at` would raise `std::out_of_range`, which `runProgram` does not
    // catch. Case matters, so "iOS" is refused.
    if (!platforms.contains(name))
        throw Error(u"--platform takes android, ios or simulator, not \"%1\""_qs.arg(name));
    return platforms.at(name);
}

QSize readScreen(const QString& text)
{
    // Text that is not a number becomes 0 and then fails the range check. The height is all that
    // follows the first "x": "640x1138" gives 640 and 1138, while "640x480x2" leaves "480x2",
    // which becomes 0 and is refused.
    const QSize size(text.section(u'x', 0, 0).toInt(), text.section(u'x', 1).toInt());
    if (std::min(size.width(), size.height()) < SMALLEST_SIDE || std::max(size.width(), size.height()) > LARGEST_SIDE)
        throw Error(u"--screen takes WxH with sides from %1 to %2, not \"%3\""_qs.arg(SMALLEST_SIDE)
                        .arg(LARGEST_SIDE)
                        .arg(text));
    return size;
}

} // namespace

Options Options::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{u"h"_qs, u"help"_qs}));
    for (const QString& name : {u"data"_qs, u"deployment"_qs, u"platform"_qs, u"screen"_qs})
        parser.addOption({name, {}, u"value"_qs});
    // `parse` only reports a fault, where `process` would print it and end the program itself.
    if (!parser.parse(arguments))
        throw Error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw Error(u"Unexpected argument '%1'."_qs.arg(parser.positionalArguments().first()));

    Options options{.wantsHelp = parser.isSet(u"help"_qs), .dataFolder = parser.value(u"data"_qs)};
    // Covers both a missing "--data" and one given with an empty value.
    if (options.dataFolder.isEmpty())
        options.dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/kormela"_qs;
    if (parser.isSet(u"deployment"_qs))
        options.deployment = readDeployment(parser.value(u"deployment"_qs));
    if (parser.isSet(u"platform"_qs))
        options.platform = readPlatform(parser.value(u"platform"_qs));
    if (parser.isSet(u"screen"_qs))
        options.screen = readScreen(parser.value(u"screen"_qs));
    return options;
}

QString Options::usage(const QString& program)
{
    return uR"(Usage: %1 [options]

  --data DIR          where progress, downloads and the stand-ins' state are kept
                      (default: "kormela" in the user's data folder)
  --deployment FILE   a JSON object of deployment settings, such as the servers' addresses;
                      the local server is then not started
  --platform NAME     what the host pretends to be: android (default), ios or simulator
  --screen WxH        the phone's screen in pixels (default: 640x1138)
  -h, --help          prints this
)"_qs.arg(program);
}

int runProgram(const QString& program, int argc, char** argv, const std::function<int(const Options&)>& run)
{
    constexpr int STATUS_CANNOT_START = 2;
    QStringList arguments;
    // The program's own name stays first in the list, since the parser skips the first element.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    try {
        const Options options = Options::parse(arguments);
        // Help is answered only once the whole line is accepted: "--help --screen 5x5" still ends
        // with an error.
        if (!options.wantsHelp)
            return run(options);
        std::cout << Options::usage(program).toStdString();
        return 0;
    } catch (const Error& error) {
        std::cerr << program.toStdString() << ": " << error.what() << '\n';
        return STATUS_CANNOT_START;
    }
}

} // namespace kormela
