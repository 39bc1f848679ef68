#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#ifdef _WIN32
#include <malloc.h>
#endif

// The linker's --wrap sends every call of malloc, calloc and realloc in the program's own code
// (the plug-in code, the SDK and, where it is linked statically, the C++ runtime) to __wrap_*, and
// __real_* to the C runtime's functions.
extern "C"
{
    void* __real_malloc(std::size_t size);
    void* __real_calloc(std::size_t count, std::size_t size);
    void* __real_realloc(void* block, std::size_t size);
}

namespace
{
std::atomic<std::uint64_t> allocations{0};

void countAllocation()
{
    allocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

extern "C"
{

    void* __wrap_malloc(std::size_t size)
    {
        countAllocation();
        return __real_malloc(size);
    }

    void* __wrap_calloc(std::size_t count, std::size_t size)
    {
        countAllocation();
        return __real_calloc(count, size);
    }

    void* __wrap_realloc(void* block, std::size_t size)
    {
        countAllocation();
        return __real_realloc(block, size);
    }

} // extern "C"

// A shared C++ runtime (a native build) calls malloc inside its own library, out of reach of
// --wrap. Replacing the global operator new sends every new of the program through the malloc
// below, which is wrapped; the runtime's array and nothrow forms call this one. The aligned form
// takes memory from the C runtime's aligned allocator, which --wrap does not see, so it counts
// itself.
void* operator new(std::size_t size)
{
    for (;;)
    {
        if (void* block = std::malloc(size == 0 ? 1 : size))
            return block;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    countAllocation();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
#ifdef _WIN32
    void* block = _aligned_malloc(rounded == 0 ? align : rounded, align);
#else
    void* block = std::aligned_alloc(align, rounded == 0 ? align : rounded);
#endif
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void operator delete(void* block, std::align_val_t) noexcept
{
#ifdef _WIN32
    _aligned_free(block);
#else
    std::free(block);
#endif
}

void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept
{
    operator delete(block, alignment);
}

namespace ProcessorTests
{

std::uint64_t allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

} // namespace ProcessorTests
