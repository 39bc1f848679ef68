// State streams as hosts and disks deliver them: short, long, of another version, and streams
// that refuse writes after N bytes for every N, for the processor's state (also as the
// controller's component state) and the controller's own. Expected: a short stream or another
// version answers kResultFalse and changes nothing; bytes after the state are ignored; a save
// fails exactly when the stream is too small and leaves the bytes that fitted.
#include "BundleFixture.h"
#include "module/PluginIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Conformance;
using TestHost::Bytes;
using TestHost::wordsLE;

namespace
{

// One of the instance's state streams: a state unlike the defaults, and how to load and save it.
struct StateTarget
{
    const char* name;
    Bytes distinct;
    std::function<tresult(TestHost::PluginInstance&, IBStream*)> load;
    std::function<tresult(TestHost::PluginInstance&, IBStream*)> save;
    // What the instance holds now, in the stream's own format.
    std::function<Bytes(TestHost::PluginInstance&)> current;
};

void PrintTo(const StateTarget& t, std::ostream* os)
{
    *os << t.name;
}

Bytes bypassAsState(TestHost::PluginInstance& instance)
{
    const double value = instance.controller->getParamNormalized(Jestomat::kBypassTag);
    return wordsLE({1, value >= 0.5 ? 1 : 0});
}

// Version 1 and zeros (French, all jokes, joke 0, hidden, no auto-advance; Bypass off): a valid
// state of the same length that differs from every target's distinct one.
Bytes zeroState(const Bytes& like)
{
    Bytes zeros(like.size(), 0);
    zeros[0] = 1;
    return zeros;
}

const StateTarget kTargets[] = {
    {"Processor", wordsLE({1, 1}),
     [](TestHost::PluginInstance& i, IBStream* s) { return i.component->setState(s); },
     [](TestHost::PluginInstance& i, IBStream* s) { return i.component->getState(s); },
     [](TestHost::PluginInstance& i) { return i.saveProcessorState(); }},
    {"ControllerComponentState", wordsLE({1, 1}),
     [](TestHost::PluginInstance& i, IBStream* s) { return i.controller->setComponentState(s); },
     nullptr, bypassAsState},
    {"Controller", wordsLE({1, 1, 3, 60, 1, 30}),
     [](TestHost::PluginInstance& i, IBStream* s) { return i.controller->setState(s); },
     [](TestHost::PluginInstance& i, IBStream* s) { return i.controller->getState(s); },
     [](TestHost::PluginInstance& i) { return i.saveControllerState(); }},
};

class StateStreams : public BundleFixture, public ::testing::WithParamInterface<StateTarget>
{
protected:
    void SetUp() override
    {
        instance = makeInstance();
        ASSERT_TRUE(instance);
        ASSERT_EQ(GetParam().load(*instance, TestHost::streamOf(GetParam().distinct)), kResultOk);
        ASSERT_EQ(GetParam().current(*instance), GetParam().distinct);
    }

    std::unique_ptr<TestHost::PluginInstance> instance;
};

TEST_P(StateStreams, ShortAndForeignStreamsChangeNothing)
{
    const StateTarget& t = GetParam();
    // Every cut of a valid state that holds other values than the loaded one.
    const Bytes other = zeroState(t.distinct);
    for (std::size_t size = 0; size < other.size(); ++size)
    {
        const Bytes cut(other.begin(), other.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(t.load(*instance, TestHost::streamOf(cut)), kResultFalse) << size << " bytes";
        EXPECT_EQ(t.current(*instance), t.distinct) << size << " bytes";
    }
    // Versions other than 1, including 1 in the wrong byte order.
    for (const std::int32_t version : {0, 2, -1, 0x01000000})
    {
        Bytes foreign = other;
        const Bytes word = wordsLE({version});
        std::copy(word.begin(), word.end(), foreign.begin());
        EXPECT_EQ(t.load(*instance, TestHost::streamOf(foreign)), kResultFalse) << version;
        EXPECT_EQ(t.current(*instance), t.distinct) << version;
    }
}

TEST_P(StateStreams, BytesAfterTheStateAreIgnored)
{
    const StateTarget& t = GetParam();
    const Bytes other = zeroState(t.distinct);
    Bytes longer = other;
    longer.insert(longer.end(), 100, 0xA5);
    EXPECT_EQ(t.load(*instance, TestHost::streamOf(longer)), kResultOk);
    EXPECT_EQ(t.current(*instance), other);
}

// The two streams an instance writes.
class StateSaving : public StateStreams
{
};

TEST_P(StateSaving, IntoAStreamThatFillsUpKeepsWhatFitted)
{
    const StateTarget& t = GetParam();
    const Bytes full = t.current(*instance);
    for (std::size_t room = 0; room <= full.size() + 1; ++room)
    {
        TestHost::LimitedStream stream(room);
        const tresult result = t.save(*instance, &stream);
        EXPECT_EQ(result, room >= full.size() ? kResultOk : kResultFalse) << room << " bytes";
        const std::size_t kept = std::min(room, full.size());
        EXPECT_EQ(stream.written(),
                  Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(kept)))
            << room << " bytes";
        EXPECT_EQ(t.current(*instance), t.distinct) << "saving changes nothing";
    }
}

std::string targetName(const ::testing::TestParamInfo<StateTarget>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryStream, StateStreams, ::testing::ValuesIn(kTargets), targetName);
INSTANTIATE_TEST_SUITE_P(WrittenStreams, StateSaving, ::testing::Values(kTargets[0], kTargets[2]),
                         targetName);

} // namespace
