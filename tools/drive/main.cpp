/*
 * Reads commands from standard input, runs them on one game without a window and prints a line of
 * JSON for each, until the game has exited or the input ends.
 */
#include "base/Json.h"
#include "desktop/Options.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

#include <QGuiApplication>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using namespace kormela;

    return runProgram(u"kormela-drive"_qs, argc, argv, [&](const Options& options) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt would take "--platform" for its own option.
        int nameOnly = 1;
        const QGuiApplication application(nameOnly, argv);

        Driver driver(options);
        for (std::string line; !driver.hasExited() && std::getline(std::cin, line);)
            if (const QString command = QString::fromStdString(line).trimmed(); !command.isEmpty())
                std::cout << json::encode(execute(driver, command)).toStdString() << '\n' << std::flush;
        // Input may end without a "quit", and the game has to hear of its exit then too.
        driver.send(SystemEvent::ApplicationExit);
        return 0;
    });
}
