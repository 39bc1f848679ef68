#include "processor/TickSource.h"

#include "pluginterfaces/base/fplatform.h"

#if SMTG_OS_WINDOWS
#include <windows.h>
#else
#include <chrono>
#endif

namespace Jestomat
{

std::uint64_t systemTicks()
{
#if SMTG_OS_WINDOWS
    return GetTickCount64();
#else
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
#endif
}

} // namespace Jestomat
