// What std::terminate does in the plug-in: abort. The C++ runtime's default handler first prints
// the uncaught exception's type, demangled, to the standard error stream; a plug-in in a host has
// no console to print to, and the demangler behind that message is about a tenth of the DLL.
// Defining the handler here keeps the runtime's own out of the link.
#include <cstdlib>

namespace __gnu_cxx
{

void __verbose_terminate_handler()
{
    std::abort();
}

} // namespace __gnu_cxx
