#pragma once

#include "DemoOptions.h"

namespace DemoHost
{

// The demo: hosts Jestomat with its audio running on a test tone, opens its editor, writes a
// screenshot of the window and a recording of a BA-DUM-TSS clicked in the editor, prints what
// they show and, when interactive, lets the user play until the window is closed. The program's
// exit code: 0 when everything worked.
int runDemo(const DemoOptions& options);

} // namespace DemoHost
