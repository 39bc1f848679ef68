// The smallest VST 3 module: its factory has no classes. The scan benchmark's baseline.
#include "public.sdk/source/main/pluginfactory.h"
#include "pluginterfaces/vst/ivstcomponent.h"

bool InitModule()
{
    return true;
}
bool DeinitModule()
{
    return true;
}

BEGIN_FACTORY_DEF("Baseline", "", "")
END_FACTORY
