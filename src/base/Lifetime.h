/// Ties callbacks and pointers to the life of an object, so that neither can reach it once it is gone.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace kormela {

/// Held by an object that hands out callbacks. Ending it drops every callback that was given it as owner.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void end() { token_.reset(); }
    /// Drops what was handed out so far and begins anew, as a screen does each time it is hidden.
    void renew() { token_ = std::make_shared<Token>(); }
    bool isAlive() const { return token_ != nullptr; }

private:
    friend class Owner;
    struct Token {};
    std::shared_ptr<Token> token_ = std::make_shared<Token>();
};

template <class T>
concept HasLifetime = requires(const T& object)
{
    {
        object.lifetime()
        } -> std::same_as<const Lifetime&>;
};

/// The first argument of every asynchronous operation: a `Lifetime`, or an object that has one.
class Owner {
public:
    Owner(const Lifetime& lifetime) : token_(lifetime.token_) {}
    template <HasLifetime T>
    Owner(const T& object) : Owner(object.lifetime())
    {}
    /// An owner that is already gone.
    Owner() = default;

    bool isAlive() const { return !token_.expired(); }

private:
    std::weak_ptr<Lifetime::Token> token_;
};

/// A callback that does nothing once `owner` is gone.
template <class Callback>
auto guarded(Owner owner, Callback callback)
{
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (owner.isAlive())
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// A pointer that becomes null when the lifetime of its object ends.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object_(&object), owner_(object) {}
    /// For an object that is known by an interface without a lifetime, such as a presenter's view.
    Ref(T& object, Owner owner) : object_(&object), owner_(std::move(owner)) {}

    T* get() const { return owner_.isAlive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    const Owner& owner() const { return owner_; }
    void reset() { *this = {}; }

private:
    T* object_ = nullptr;
    Owner owner_;
};

} // namespace kormela
