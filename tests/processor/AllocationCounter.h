#pragma once

#include <cstdint>

namespace ProcessorTests
{

// Heap allocations made so far by code linked into this test program: every malloc, calloc
// and realloc (and so every operator new) is routed through a counter at link time.
std::uint64_t allocationCount();

} // namespace ProcessorTests
