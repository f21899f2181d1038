/// The command line of the game and of the driver.
#pragma once

#include "base/Deployment.h"
#include "platform/Device.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace kormela {

struct Options {
    /// Raises `Error`, with a message of one line, for a wrong option or a deployment file that cannot be used.
    static Options parse(const QStringList& arguments);
    static QString usage(const QString& program);

    bool wantsHelp = false;
    QString dataFolder;
    /// Without one the host starts the local server.
    std::optional<Deployment> deployment;
    PlatformKind platform = PlatformKind::Android;
    QSize screen{640, 1138};
};

/// The frame of both programs: answers "--help", and turns an `Error` from parsing or from `run` into status 2.
int runProgram(const QString& program, int argc, char** argv, const std::function<int(const Options&)>& run);

} // namespace kormela
