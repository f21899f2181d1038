/// Lets the starter of a timer, transition, request or subscription cancel it.
#pragma once

#include <memory>
#include <utility>

namespace kormela {

/// Something under way. It is kept alive by whoever runs it, and released when it is over.
class Operation {
public:
    virtual ~Operation() = default;

    bool isOver() const { return isOver_; }
    /// Marks the natural end, after which cancelling does nothing.
    void finish() { isOver_ = true; }
    void cancel()
    {
        if (!std::exchange(isOver_, true))
            onCancelled();
    }

protected:
    virtual void onCancelled() {}

private:
    bool isOver_ = false;
};

/// Dropping a handle cancels nothing. Cancelling is harmless when the handle is empty or the operation over.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Operation> operation) : operation_(std::move(operation)) {}

    void cancel() const
    {
        if (const auto operation = operation_.lock())
            operation->cancel();
    }
    bool isActive() const
    {
        const auto operation = operation_.lock();
        return operation && !operation->isOver();
    }

private:
    std::weak_ptr<Operation> operation_;
};

} // namespace kormela
