#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

// The linker's --wrap sends every call of malloc, calloc and realloc in the program's own code
// (the plug-in code, the SDK and the statically linked C++ runtime, whose operator new calls
// malloc) to __wrap_*, and __real_* to the C runtime's functions.
extern "C"
{
    void* __real_malloc(std::size_t size);
    void* __real_calloc(std::size_t count, std::size_t size);
    void* __real_realloc(void* block, std::size_t size);
}

namespace
{
std::atomic<std::uint64_t> allocations{0};
}

extern "C"
{

    void* __wrap_malloc(std::size_t size)
    {
        allocations.fetch_add(1, std::memory_order_relaxed);
        return __real_malloc(size);
    }

    void* __wrap_calloc(std::size_t count, std::size_t size)
    {
        allocations.fetch_add(1, std::memory_order_relaxed);
        return __real_calloc(count, size);
    }

    void* __wrap_realloc(void* block, std::size_t size)
    {
        allocations.fetch_add(1, std::memory_order_relaxed);
        return __real_realloc(block, size);
    }

} // extern "C"

namespace ProcessorTests
{

std::uint64_t allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

} // namespace ProcessorTests
