#pragma once

#include <windows.h>

namespace TestHost
{

// The import address table entry through which a loaded module calls `function` of `dll` (the
// DLL's name compared without regard to case), or null if the module does not import it by name.
void** findImportSlot(HMODULE module, const char* dll, const char* function);

// Writes a new target into an import slot (made writable for the moment) and returns the old one.
void* replaceImportSlot(void** slot, void* target);

} // namespace TestHost
