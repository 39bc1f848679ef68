// The module's class factory and its exported entry point GetPluginFactory.
#include "module/CreateFunctions.h"
#include "module/PluginIds.h"

#include "public.sdk/source/main/pluginfactory.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

// clang-format off
BEGIN_FACTORY_DEF(JESTOMAT_VENDOR, JESTOMAT_VENDOR_URL, "")

    DEF_CLASS2(INLINE_UID_FROM_FUID(Jestomat::kProcessorClassId),
               PClassInfo::kManyInstances,
               kVstAudioEffectClass,
               "Jestomat",
               Vst::kDistributable,
               JESTOMAT_SUBCATEGORIES,
               JESTOMAT_VERSION,
               kVstVersionString,
               Jestomat::createProcessorInstance)

    DEF_CLASS2(INLINE_UID_FROM_FUID(Jestomat::kControllerClassId),
               PClassInfo::kManyInstances,
               kVstComponentControllerClass,
               "Jestomat Controller",
               0,
               "",
               JESTOMAT_VERSION,
               kVstVersionString,
               Jestomat::createControllerInstance)

END_FACTORY
// clang-format on
