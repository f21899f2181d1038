/// A quick test of whether the network is there.
#pragma once

namespace kormela {

class NetworkConnection {
public:
    virtual ~NetworkConnection() = default;

    /// The one call that blocks the event loop, for a second at most.
    virtual bool isAvailable() = 0;
};

} // namespace kormela
