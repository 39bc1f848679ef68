#pragma once

#include "pluginterfaces/vst/ivstparameterchanges.h"

#include <utility>
#include <vector>

namespace TestHost
{

// A queue of points for one parameter, owned by the caller (not reference counted).
class ParamValueQueue final : public Steinberg::Vst::IParamValueQueue
{
public:
    explicit ParamValueQueue(Steinberg::Vst::ParamID id) : id(id) {}

    // Adds a point; chainable for tables of cases.
    ParamValueQueue& point(Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value);
    // Makes getPoint fail for every index, as a faulty host queue would.
    void failGetPoint(bool fail) { getPointFails = fail; }

    Steinberg::Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    Steinberg::int32 PLUGIN_API getPointCount() override;
    Steinberg::tresult PLUGIN_API getPoint(Steinberg::int32 index, Steinberg::int32& sampleOffset,
                                           Steinberg::Vst::ParamValue& value) override;
    Steinberg::tresult PLUGIN_API addPoint(Steinberg::int32 sampleOffset,
                                           Steinberg::Vst::ParamValue value,
                                           Steinberg::int32& index) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    Steinberg::Vst::ParamID id;
    std::vector<std::pair<Steinberg::int32, Steinberg::Vst::ParamValue>> points;
    bool getPointFails = false;
};

// The parameter changes of one block: a list of queues, owned by the caller.
class ParameterChanges final : public Steinberg::Vst::IParameterChanges
{
public:
    ParameterChanges() { queues.reserve(16); }

    // Adds a queue for `id` and returns it, so points can be chained on.
    ParamValueQueue& queue(Steinberg::Vst::ParamID id);
    // Appends a null entry: a host list may hold gaps.
    void addNullQueue() { queues.emplace_back(nullptr); }
    void clear();

    Steinberg::int32 PLUGIN_API getParameterCount() override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData(Steinberg::int32 index) override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData(const Steinberg::Vst::ParamID& id,
                                                                  Steinberg::int32& index) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    std::vector<ParamValueQueue*> queues;
    std::vector<std::vector<ParamValueQueue>> storage; // stable addresses for the queues
};

} // namespace TestHost
