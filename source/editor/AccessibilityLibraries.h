#pragma once

#include <windows.h>

#include <oleacc.h>

namespace Jestomat
{

// The functions of the system's accessibility library (oleacc) and automation library (oleaut32)
// that the editor's accessibility object calls. The plug-in does not import those libraries:
// hosts load it, often only to scan it, where no screen reader will ever ask for anything, so
// they are loaded when a reader first asks an editor window for its client object.
struct AccessibilityFunctions
{
    decltype(&LresultFromObject) lresultFromObject;
    decltype(&AccessibleObjectFromWindow) accessibleObjectFromWindow;
    decltype(&SysAllocStringLen) sysAllocStringLen;
};

// Loads both libraries from the system folder and resolves the functions, the first time it
// succeeds; null when a library cannot be loaded or a function is missing, and then the next
// call tries again. Once loaded, the libraries stay for the rest of the process: readers and the
// system's marshalling may still hold what they handed out when this module is unloaded. Called
// on the user-interface thread, like everything else of the editor.
const AccessibilityFunctions* accessibilityFunctions();

} // namespace Jestomat
