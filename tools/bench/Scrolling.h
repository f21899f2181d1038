/// A finger that moves a list up and down.
#pragma once

#include "bench/Benchmark.h"

namespace kormela {
class Driver;
}

namespace kormela::bench {

/// Times the frames of the list that lies at the bottom of the screen, moved that far and back.
Measurement timeScrolling(Driver& driver, double distance);

} // namespace kormela::bench
