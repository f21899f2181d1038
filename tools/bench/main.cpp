/// Runs the benchmarks named as arguments, or all of them, and prints one line of JSON for each.
#include "base/Json.h"
#include "bench/Benchmark.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QStringList>

#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

using kormela::bench::Benchmark;

constexpr int EXIT_USAGE = 2;

// Answers false instead of letting the exception out, so that the benchmarks after a failed one
// still run.
bool runAndPrint(const QString& name)
{
    try {
        const auto [value, baseline, unit] = Benchmark::all().at(name)();
        const QJsonObject line{{u"name"_qs, name},
                               {u"value"_qs, value},
                               {u"unit"_qs, unit},
                               {u"baseline"_qs, baseline},
                               {u"ratio"_qs, value / baseline}};
        std::cout << kormela::json::encode(line).constData() << '\n' << std::flush;
        return true;
    } catch (const std::exception& error) {
        // Failures go to the error stream, which leaves the output to the JSON lines.
        std::cerr << qUtf8Printable(name) << " failed: " << error.what() << '\n';
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object is created, because that is when Qt picks its
    // platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QStringList known;
    for (const auto& [name, run] : Benchmark::all())
        known << name;
    const QStringList chosen = QGuiApplication::arguments().mid(1);
    // Names are checked before the first run, so a misspelt last one does not cost the time of
    // those before it.
    for (const QString& name : chosen) {
        if (!known.contains(name)) {
            std::cerr << qUtf8Printable(u"No benchmark \"%1\"; there are: %2\n"_qs.arg(name, known.join(u", ")));
            return EXIT_USAGE;
        }
    }

    bool isOk = true;
    // The &= calls runAndPrint even after a failure, where && would skip the rest.
    for (const QString& name : chosen.isEmpty() ? known : chosen)
        isOk &= runAndPrint(name);
    return isOk ? EXIT_SUCCESS : EXIT_FAILURE;
}
