// The C++ runtime sets aside a pool of about 73 KB in the host's heap when the module is loaded,
// for exceptions thrown when memory runs out, and never gives it back: every load and unload of
// the plug-in (a host's scan is one) would cost the host that much for good. The pool goes back
// when the module is unloaded. The function doing that is the runtime's own, declared nowhere in
// its headers.
namespace __gnu_cxx
{
void __freeres() noexcept;
} // namespace __gnu_cxx

namespace
{

struct EmergencyPoolRelease
{
    ~EmergencyPoolRelease() { __gnu_cxx::__freeres(); }
} emergencyPoolRelease;

} // namespace
