/*
 * Keeps the benchmarks by name and measures work for them. `Benchmark` objects add themselves as
 * they are constructed, and `all` gives the resulting map.
 */
#include "bench/Benchmark.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace kormela::bench {
namespace {

std::map<QString, Benchmark::Run>& registry()
{
    // Created at first use, so benchmarks in other files can register in whatever order their
    // static objects are initialised.
    static std::map<QString, Benchmark::Run> benchmarks;
    return benchmarks;
}

} // namespace

Benchmark::Benchmark(const char* name, Run run)
{
    registry().emplace(QString::fromUtf8(name), run);
}

const std::map<QString, Benchmark::Run>& Benchmark::all()
{
    return registry();
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(int count, const std::function<double()>& sample)
{
    std::vector<double> samples(count);
    std::ranges::generate(samples, sample);
    std::ranges::sort(samples);
    // Seven samples give index 3, the middle one; an even count gives the upper of the two middle
    // ones.
    return samples.at(samples.size() / 2);
}

} // namespace kormela::bench
