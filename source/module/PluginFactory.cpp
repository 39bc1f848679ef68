// The module's class factory and its exported entry point GetPluginFactory.
#include "public.sdk/source/main/pluginfactory.h"

BEGIN_FACTORY_DEF("Zanyforge", "https://zanyforge.example/jestomat", "")
END_FACTORY
