#pragma once

#include <utility>

namespace Jestomat
{

// Holds one reference on a COM object and releases it when it goes.
template <typename Interface> class ComRef
{
public:
    ComRef() = default;
    // Takes over a reference the caller already holds.
    explicit ComRef(Interface* object) noexcept : object_(object) {}
    ~ComRef() { reset(); }

    ComRef(ComRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ComRef& operator=(ComRef&& other) noexcept
    {
        if (this != &other)
        {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* get() const noexcept { return object_; }
    Interface* operator->() const noexcept { return object_; }
    Interface& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    void reset() noexcept
    {
        if (object_)
            std::exchange(object_, nullptr)->Release();
    }

private:
    Interface* object_ = nullptr;
};

} // namespace Jestomat
