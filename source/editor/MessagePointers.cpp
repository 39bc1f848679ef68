#include "editor/MessagePointers.h"

namespace Jestomat
{

bool MessagePointers::keep(const void* pointer) noexcept
{
    if (!pointer)
        return false;
    for (std::atomic<const void*>& slot : slots)
    {
        const void* empty = nullptr;
        if (slot.compare_exchange_strong(empty, pointer, std::memory_order_acq_rel))
            return true;
    }
    return false;
}

bool MessagePointers::take(const void* pointer) noexcept
{
    if (!pointer)
        return false;
    for (std::atomic<const void*>& slot : slots)
    {
        const void* expected = pointer;
        if (slot.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel))
            return true;
    }
    return false;
}

} // namespace Jestomat
