#include "module/CreateFunctions.h"

#include "controller/Controller.h"
#include "processor/Processor.h"

namespace Jestomat
{

Steinberg::FUnknown* createProcessorInstance(void* context)
{
    return Processor::createInstance(context);
}

Steinberg::FUnknown* createControllerInstance(void* context)
{
    return Controller::createInstance(context);
}

} // namespace Jestomat
