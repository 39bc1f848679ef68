#pragma once

#include <cstdint>

namespace ProcessorTests
{

// Heap allocations made so far by code linked into this test program: every malloc, calloc
// and realloc is routed through a counter at link time, and the program's own global operator
// new (plain, array, nothrow and aligned) goes through it too, whether the C++ runtime is linked
// statically or shared.
std::uint64_t allocationCount();

} // namespace ProcessorTests
