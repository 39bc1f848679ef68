#pragma once

#include <cstddef>

namespace TestHost
{

// How many GDI objects (bitmaps, brushes, pens, fonts, device contexts, ...) this process holds.
// GetGuiResources where the system answers it; Wine only stubs it (always 0), and there the
// handle table is searched: Wine accepts a GDI handle's 16-bit index on its own, so trying every
// index finds every live object.
size_t gdiObjectCount();

// How many USER objects this process holds. GetGuiResources where the system answers it;
// otherwise (Wine) the process's windows: every top-level, child and message-only window that
// belongs to it.
size_t userObjectCount();

} // namespace TestHost
