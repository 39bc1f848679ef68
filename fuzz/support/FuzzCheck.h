#pragma once

#include <cstdio>
#include <cstdlib>

namespace Fuzz
{

// A broken promise of the code under test: say which, and stop so that libFuzzer keeps the input.
inline void check(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

} // namespace Fuzz
