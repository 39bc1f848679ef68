// The processor's setState with any bytes, delivered whole or in small pieces, followed by
// getState into a roomy stream and into one that fills up.
//
// Input: byte 0 = largest piece the stream hands out per read (mod 9, 0 = as asked); byte 1 =
// Bypass before the load (bit 0) and the room of the filling stream in bytes (the rest mod 10);
// then the stream's bytes.
#include "ChunkedReadStream.h"
#include "FuzzCheck.h"
#include "StateStreams.h"
#include "LittleEndian.h"
#include "processor/Processor.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"

using namespace Steinberg;
using namespace Steinberg::Vst;
using Fuzz::check;

namespace
{

TestHost::Bytes savedState(IComponent& component)
{
    auto stream = owned(new MemoryStream());
    check(component.getState(stream) == kResultOk, "getState into a memory stream succeeds");
    return TestHost::bytesOf(*stream);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t chunk = data[0] % 9;
    const bool bypassBefore = (data[1] & 1) != 0;
    const std::size_t room = (data[1] >> 1) % 10;
    const std::uint8_t* bytes = data + 2;
    const std::size_t count = size - 2;

    HostApplication host;
    IPtr<FUnknown> unknown = owned(Jestomat::Processor::createInstance(nullptr));
    FUnknownPtr<IComponent> component(unknown);
    check(component && component->initialize(&host) == kResultOk, "the processor initializes");
    TestHost::Bytes before = TestHost::wordsLE({1, bypassBefore ? 1 : 0});
    check(component->setState(TestHost::streamOf(before)) == kResultOk, "a valid state loads");

    Fuzz::ChunkedReadStream stream(bytes, count, chunk);
    const tresult result = component->setState(&stream);
    const TestHost::Bytes after = savedState(*component);

    // Whatever came in, what goes out is a version 1 stream with Bypass 0 or 1.
    check(after == TestHost::wordsLE({1, 0}) || after == TestHost::wordsLE({1, 1}),
          "getState writes version 1 and a Bypass of 0 or 1");
    const bool complete = count >= 8 && Fuzz::wordLE(bytes, 0) == 1;
    if (result == kResultOk)
    {
        check(complete, "only a complete version 1 stream loads");
        check(after[4] == (Fuzz::wordLE(bytes, 1) != 0 ? 1 : 0), "Bypass is the loaded word");
    }
    else
    {
        check(result == kResultFalse, "a refused stream answers kResultFalse");
        check(after == before, "a refused stream leaves Bypass alone");
        // A stream that hands out every word whole is refused only when it is incomplete.
        check(!(complete && (chunk == 0 || chunk >= 4)), "a complete stream read whole loads");
    }

    TestHost::LimitedStream filling(room);
    const tresult saved = component->getState(&filling);
    check((saved == kResultOk) == (room >= after.size()), "getState fails exactly when short");
    const std::size_t kept = room < after.size() ? room : after.size();
    check(filling.written() == TestHost::Bytes(after.begin(), after.begin() + kept),
          "a stream that fills up keeps the part of the state that fitted");

    component->terminate();
    return 0;
}
