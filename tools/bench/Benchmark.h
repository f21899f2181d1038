/// The registry of benchmarks. Each is a file of this folder that defines a `Benchmark` at namespace scope.
#pragma once

#include <QString>

#include <functional>
#include <map>

namespace kormela::bench {

struct Measurement {
    double value = 0;
    /// What the value is held against, in the same unit: the plainest way to do the same work, or a budget.
    double baseline = 0;
    QString unit = u"ms"_qs;
};

class Benchmark {
public:
    /// Raises `Error` when the work measured went wrong.
    using Run = Measurement (*)();

    Benchmark(const char* name, Run run);

    static const std::map<QString, Run>& all();
};

/// How long the work takes by the real clock.
double millisecondsOf(const std::function<void()>& work);

/// The median of that many samples.
double medianOf(int count, const std::function<double()>& sample);

} // namespace kormela::bench
