#pragma once

#include "pluginterfaces/base/ibstream.h"

namespace TestHost
{

// The COM side of a stream that lives on its caller's stack: it answers for IBStream, and its
// reference count is a no-op because the caller's scope owns it.
class UncountedStream : public Steinberg::IBStream
{
public:
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override
    {
        QUERY_INTERFACE(iid, obj, Steinberg::FUnknown::iid, Steinberg::IBStream)
        QUERY_INTERFACE(iid, obj, Steinberg::IBStream::iid, Steinberg::IBStream)
        *obj = nullptr;
        return Steinberg::kNoInterface;
    }
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

protected:
    UncountedStream() = default;
    ~UncountedStream() = default;
};

} // namespace TestHost
