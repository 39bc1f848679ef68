#pragma once

#include <array>
#include <atomic>

namespace Jestomat
{

// Pointers that this module puts into its own private window messages, each kept here from the
// moment it is sent or posted until the window procedure takes it. Any program on the desktop
// can send the editor's window the same message numbers with parameters of its own making; a
// window procedure acts only on a pointer that it takes from here. Lock-free, for any thread.
class MessagePointers
{
public:
    // False, with nothing kept, when every slot is in use.
    bool keep(const void* pointer) noexcept;
    // True once for a pointer that was kept, which is then no longer kept.
    bool take(const void* pointer) noexcept;

private:
    // More than enough for the calls that can wait on one window at a time.
    static constexpr int kSlots = 64;
    std::array<std::atomic<const void*>, kSlots> slots{};
};

} // namespace Jestomat
