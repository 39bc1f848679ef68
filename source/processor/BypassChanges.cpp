#include "processor/BypassChanges.h"

#include "module/PluginIds.h"
#include "processor/BypassThreshold.h"

namespace Jestomat
{

bool readBypassChange(Steinberg::Vst::IParameterChanges* changes, bool& bypass)
{
    if (!changes)
        return false;

    bool read = false;
    // The count is asked again every round: the list belongs to the host.
    for (Steinberg::int32 i = 0; i < changes->getParameterCount(); ++i)
    {
        Steinberg::Vst::IParamValueQueue* queue = changes->getParameterData(i);
        if (!queue || queue->getParameterId() != kBypassTag)
            continue;
        const Steinberg::int32 count = queue->getPointCount();
        if (count <= 0)
            continue;
        Steinberg::int32 offset = 0;
        Steinberg::Vst::ParamValue value = 0.0;
        if (queue->getPoint(count - 1, offset, value) == Steinberg::kResultOk)
        {
            bypass = bypassIsOn(value);
            read = true;
        }
    }
    return read;
}

} // namespace Jestomat
