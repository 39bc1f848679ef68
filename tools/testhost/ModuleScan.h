#pragma once

#include <windows.h>

namespace TestHost
{

// What a host's scanner asks of a loaded VST 3 module, as it does for every plug-in when it
// starts: InitDll, the factory with its info and every class row in all three forms, the
// factory's release and ExitDll. False if any step fails; the library stays loaded.
bool scanLoadedModule(HMODULE library);

} // namespace TestHost
