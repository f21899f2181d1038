/// A list of listeners, each tied to an owner.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace kormela {

/// Listeners are called in the order of connection. While being called they may connect, cancel, or destroy the signal.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Handle connect(Owner owner, Listener listener)
    {
        std::erase_if(slots_, [](const auto& slot) { return !slot->isLive(); });
        auto slot = std::make_shared<Slot>();
        slot->owner = std::move(owner);
        slot->listener = std::move(listener);
        slots_.push_back(slot);
        return Handle(slot);
    }

    void emit(Arguments... arguments) const
    {
        for (const auto& slot : std::vector(slots_))
            if (slot->isLive())
                slot->listener(arguments...);
    }

    bool hasListeners() const
    {
        return std::ranges::any_of(slots_, [](const auto& slot) { return slot->isLive(); });
    }

private:
    struct Slot : Operation {
        Owner owner;
        Listener listener;
        bool isLive() const { return !isOver() && owner.isAlive(); }
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace kormela
