#include "FuzzedParameterChanges.h"

#include "AwkwardValues.h"
#include "module/PluginIds.h"

#include <iterator>

using namespace Steinberg;
using Steinberg::Vst::ParamValue;

namespace Fuzz
{

namespace
{

ParamValue fuzzedValue(FuzzedDataProvider& input)
{
    constexpr std::size_t kCount = std::size(kAwkwardValues);
    const std::size_t pick = input.ConsumeIntegralInRange<std::size_t>(0, kCount);
    return pick < kCount ? kAwkwardValues[pick] : input.ConsumeFloatingPoint<ParamValue>();
}

} // namespace

FuzzedQueue::FuzzedQueue(FuzzedDataProvider& input)
    : id(input.ConsumeBool() ? Jestomat::kBypassTag : input.ConsumeIntegral<Vst::ParamID>())
{
    const int count = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < count; ++i)
        points.emplace_back(input.ConsumeIntegral<int32>(), fuzzedValue(input));
    const auto held = static_cast<int32>(points.size());
    reportedCount = input.ConsumeBool() ? held : input.ConsumeIntegral<int32>();
    failing = input.ConsumeIntegralInRange(0, 7) == 0;
}

bool FuzzedQueue::readablePoint(int32 index, ParamValue& value) const
{
    if (failing || index < 0 || index >= static_cast<int32>(points.size()))
        return false;
    value = points[static_cast<std::size_t>(index)].second;
    return true;
}

tresult PLUGIN_API FuzzedQueue::getPoint(int32 index, int32& sampleOffset, ParamValue& value)
{
    if (!readablePoint(index, value))
        return kResultFalse;
    sampleOffset = points[static_cast<std::size_t>(index)].first;
    return kResultOk;
}

tresult PLUGIN_API FuzzedQueue::addPoint(int32, ParamValue, int32&)
{
    return kResultFalse;
}

tresult PLUGIN_API FuzzedQueue::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, Vst::IParamValueQueue)
    QUERY_INTERFACE(iid, obj, Vst::IParamValueQueue::iid, Vst::IParamValueQueue)
    *obj = nullptr;
    return kNoInterface;
}

FuzzedParameterChanges::FuzzedParameterChanges(FuzzedDataProvider& input)
{
    const int count = input.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < count; ++i)
    {
        if (input.ConsumeIntegralInRange(0, 5) == 0)
            queues.emplace_back();
        else
            queues.push_back(std::make_unique<FuzzedQueue>(input));
    }
    // A count a little off, never absurd: a reader visits every index below it.
    const auto held = static_cast<int32>(queues.size());
    reportedCount = input.ConsumeBool() ? held : input.ConsumeIntegralInRange(-2, held + 3);
}

std::vector<FuzzedQueue*> FuzzedParameterChanges::visibleQueues() const
{
    std::vector<FuzzedQueue*> visible;
    for (int32 i = 0; i < reportedCount && i < static_cast<int32>(queues.size()); ++i)
        visible.push_back(queues[static_cast<std::size_t>(i)].get());
    return visible;
}

Vst::IParamValueQueue* PLUGIN_API FuzzedParameterChanges::getParameterData(int32 index)
{
    if (index < 0 || index >= static_cast<int32>(queues.size()))
        return nullptr;
    return queues[static_cast<std::size_t>(index)].get();
}

Vst::IParamValueQueue* PLUGIN_API FuzzedParameterChanges::addParameterData(const Vst::ParamID&,
                                                                           int32&)
{
    return nullptr;
}

tresult PLUGIN_API FuzzedParameterChanges::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, Vst::IParameterChanges)
    QUERY_INTERFACE(iid, obj, Vst::IParameterChanges::iid, Vst::IParameterChanges)
    *obj = nullptr;
    return kNoInterface;
}

} // namespace Fuzz
