/// Knows which requests and unpackings are under way, so that a manual clock can wait for them.
#pragma once

#include "base/Time.h"

#include <chrono>
#include <memory>
#include <vector>

namespace kormela {

class BackgroundWork {
public:
    /// The work is under way for as long as its ticket is held. Tickets belong to the event loop's thread.
    using Ticket = std::shared_ptr<const void>;

    /// `patience` is the real time for which `settle` waits for each piece of work.
    explicit BackgroundWork(Milliseconds patience = 2s) : patience_(patience) {}

    [[nodiscard]] Ticket begin();

    /// Runs Qt's event loop until all work, including what the callbacks start meanwhile, has finished or outlasted
    /// the patience. Work of the second kind still gets one turn of the loop on each call.
    void settle();

private:
    using Deadline = std::chrono::steady_clock::time_point;

    Milliseconds patienceLeft();
    void forgetFinished();

    Milliseconds patience_;
    /// In the order of beginning, which is that of the deadlines.
    std::vector<std::weak_ptr<const Deadline>> deadlines_;
};

} // namespace kormela
