#pragma once

#include <windows.h>

namespace Jestomat
{

// Name under which the editor registers its window class in the host process
// (JESTOMAT_WINDOW_CLASS_NAME).
extern const wchar_t kWindowClassName[];

// The library's own module handle, or null before acquireModuleHandle has obtained it.
HMODULE moduleHandle();

// Obtains and stores the library's own module handle without adding a reference to the
// library. True when a handle is (or already was) stored.
bool acquireModuleHandle();

// Unregisters the editor's window class (ignoring a refusal) and forgets the module handle.
void unregisterWindowClass();

} // namespace Jestomat
