#pragma once

#include <windows.h>

#include <utility>

namespace Jestomat
{

// Sole owner of a global memory block until it is handed over (to the clipboard) with release().
class GlobalMemory
{
public:
    GlobalMemory(UINT flags, SIZE_T bytes) noexcept : block_(GlobalAlloc(flags, bytes)) {}
    ~GlobalMemory()
    {
        if (block_)
            GlobalFree(block_);
    }
    GlobalMemory(const GlobalMemory&) = delete;
    GlobalMemory& operator=(const GlobalMemory&) = delete;

    HGLOBAL get() const noexcept { return block_; }
    explicit operator bool() const noexcept { return block_ != nullptr; }
    // The block now belongs to someone else and is not freed here.
    HGLOBAL release() noexcept { return std::exchange(block_, nullptr); }

private:
    HGLOBAL block_;
};

// The locked address of a moveable global block, unlocked again when this goes.
class GlobalLockGuard
{
public:
    explicit GlobalLockGuard(HGLOBAL block) noexcept : block_(block), data_(GlobalLock(block)) {}
    ~GlobalLockGuard()
    {
        if (data_)
            GlobalUnlock(block_);
    }
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;

    void* data() const noexcept { return data_; }

private:
    HGLOBAL block_;
    void* data_;
};

} // namespace Jestomat
