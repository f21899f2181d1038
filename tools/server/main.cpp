#include "base/Error.h"
#include "base/Json.h"
#include "server/LocalServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>

using namespace kormela;

namespace {

constexpr int EXIT_BAD_USAGE = 2;

/// Threads inherit the blocking, so this comes before any is started.
sigset_t blockStopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

LocalServer::Options parseOptions(const QStringList& arguments)
{
    const QCommandLineOption port(u"port"_qs, u"The loopback port; 0 takes any free one."_qs, u"PORT"_qs,
                                  QString::number(LocalServer::DEFAULT_PORT));
    const QCommandLineOption data(u"data"_qs, u"The folder for accounts, progress and crash reports."_qs, u"DIR"_qs,
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"The game's development server. Prints its addresses as a file for the game's --deployment."_qs);
    const QCommandLineOption help({u"h"_qs, u"help"_qs}, u"Shows this text."_qs);
    parser.addOptions({help, port, data});
    if (!parser.parse(arguments))
        throw Error(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        throw Error(u"unexpected argument %1"_qs.arg(parser.positionalArguments().first()));

    bool isPort = false;
    const int number = parser.value(port).toUShort(&isPort);
    if (!isPort)
        throw Error(u"--port takes a number from 0 to 65535"_qs);
    if (parser.value(data).isEmpty())
        throw Error(u"--data takes a folder"_qs);
    return {.dataFolder = parser.value(data), .preferredPort = number};
}

} // namespace

int main(int argc, char** argv)
{
    const sigset_t stopSignals = blockStopSignals();
    const QCoreApplication application(argc, argv);
    try {
        const LocalServer::Options options = parseOptions(QCoreApplication::arguments());
        const LocalServer server(options);
        if (options.preferredPort != 0 && server.port() != options.preferredPort)
            throw Error(u"cannot listen on port %1"_qs.arg(options.preferredPort));
        std::puts(json::encode(server.addresses()).constData());
        std::fflush(stdout);

        int received = 0;
        return sigwait(&stopSignals, &received);
    } catch (const Error& error) {
        std::fprintf(stderr, "kormela-server: %s\n", error.what());
        return EXIT_BAD_USAGE;
    }
}
