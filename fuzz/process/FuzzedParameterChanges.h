#pragma once

#include "pluginterfaces/vst/ivstparameterchanges.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <utility>
#include <vector>

namespace Fuzz
{

// A host's parameter queue with fuzzed contents: any ID (often Bypass), a point count that may
// disagree with the points it holds, values that include NaN, infinities and subnormals, and a
// getPoint that may fail. Read-only, as the input queues of a block are.
class FuzzedQueue final : public Steinberg::Vst::IParamValueQueue
{
public:
    explicit FuzzedQueue(FuzzedDataProvider& input);

    // The value of point `index` if getPoint would hand it out.
    bool readablePoint(Steinberg::int32 index, Steinberg::Vst::ParamValue& value) const;

    Steinberg::Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    Steinberg::int32 PLUGIN_API getPointCount() override { return reportedCount; }
    Steinberg::tresult PLUGIN_API getPoint(Steinberg::int32 index, Steinberg::int32& sampleOffset,
                                           Steinberg::Vst::ParamValue& value) override;
    Steinberg::tresult PLUGIN_API addPoint(Steinberg::int32, Steinberg::Vst::ParamValue,
                                           Steinberg::int32&) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    Steinberg::Vst::ParamID id;
    std::vector<std::pair<Steinberg::int32, Steinberg::Vst::ParamValue>> points;
    Steinberg::int32 reportedCount;
    bool failing;
};

// A block's parameter changes: fuzzed queues with gaps (null entries) and a queue count that may
// be a little off either way.
class FuzzedParameterChanges final : public Steinberg::Vst::IParameterChanges
{
public:
    explicit FuzzedParameterChanges(FuzzedDataProvider& input);

    // The queues a reader asking getParameterData from index 0 up to the count sees, nulls kept.
    std::vector<FuzzedQueue*> visibleQueues() const;

    Steinberg::int32 PLUGIN_API getParameterCount() override { return reportedCount; }
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData(Steinberg::int32 index) override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData(const Steinberg::Vst::ParamID&,
                                                                  Steinberg::int32&) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    std::vector<std::unique_ptr<FuzzedQueue>> queues; // null entries are gaps
    Steinberg::int32 reportedCount;
};

} // namespace Fuzz
