// The controller next to a real processor, joined as a host joins them: the rimshot request
// reaching the audio, Bypass travelling through the processor's state, and the dirty flag
// reaching the host's handler.
#include "AudioBlock.h"
#include "ControllerHarness.h"
#include "ParameterChanges.h"
#include "processor/Processor.h"

#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace ControllerTests;

namespace
{

constexpr int32 kFrames = 512;

// A processor and a controller sharing one host context, connected both ways, with a recording
// component handler installed and the processor active for 32-bit stereo blocks.
class ConnectedPlugin
{
public:
    explicit ConnectedPlugin(bool initializeController = true)
        : controllerSide(initializeController)
    {
        IPtr<FUnknown> unknown = owned(Jestomat::Processor::createInstance(nullptr));
        component = FUnknownPtr<IComponent>(unknown);
        audio = FUnknownPtr<IAudioProcessor>(unknown);
        processorPoint = FUnknownPtr<IConnectionPoint>(unknown);
        if (!component || !audio || !processorPoint)
        {
            ADD_FAILURE() << "the processor lacks one of its interfaces";
            std::abort();
        }
        EXPECT_EQ(component->initialize(controllerSide.host()), kResultOk);
        connect();
        controllerSide.edit().setComponentHandler(&handler);

        ProcessSetup setup{kRealtime, kSample32, kFrames, 48000.0};
        EXPECT_EQ(audio->setupProcessing(setup), kResultOk);
        EXPECT_EQ(component->setActive(true), kResultOk);
    }

    ~ConnectedPlugin()
    {
        component->setActive(false);
        disconnect();
        controllerSide.edit().setComponentHandler(nullptr);
        component->terminate();
    }

    void connect()
    {
        processorPoint->connect(&controllerSide.connection());
        controllerSide.connection().connect(processorPoint);
    }

    void disconnect()
    {
        processorPoint->disconnect(&controllerSide.connection());
        controllerSide.connection().disconnect(processorPoint);
    }

    // Processes one block of silent input and returns the largest output magnitude over both
    // channels. The outputs start with a marker, so a block that wrote nothing shows too.
    float silentBlockPeak(TestHost::ParameterChanges* changes = nullptr)
    {
        TestHost::AudioBlock<float> block(2, 2, kFrames);
        block.fillOutputs(7.0f);
        block.data.inputParameterChanges = changes;
        EXPECT_EQ(audio->process(block.data), kResultOk);
        float peak = 0.0f;
        for (int channel = 0; channel < 2; ++channel)
            for (float sample : block.outputCopy(channel))
                peak = std::max(peak, std::fabs(sample));
        return peak;
    }

    // Hands the processor's saved state to the controller, as hosts do on load.
    tresult syncComponentState()
    {
        auto stream = owned(new MemoryStream());
        EXPECT_EQ(component->getState(stream), kResultOk);
        stream->seek(0, IBStream::kIBSeekSet, nullptr);
        return controllerSide.edit().setComponentState(stream);
    }

    ControllerHarness controllerSide;
    TestHost::ComponentHandler handler;
    IPtr<IComponent> component;
    IPtr<IAudioProcessor> audio;
    IPtr<IConnectionPoint> processorPoint;
};

} // namespace

TEST(ControllerWithProcessor, RimshotRequestPutsTheHitIntoTheNextBlock)
{
    ConnectedPlugin plugin;
    EXPECT_EQ(plugin.silentBlockPeak(), 0.0f);

    plugin.controllerSide.controller().requestRimshot();
    const float peak = plugin.silentBlockPeak();
    EXPECT_GT(peak, 0.01f);
    EXPECT_LE(peak, 1.0f);
}

TEST(ControllerWithProcessor, RimshotRequestWithoutPeerOrContextSendsNothing)
{
    {
        SCOPED_TRACE("disconnected");
        ConnectedPlugin plugin;
        plugin.disconnect();
        plugin.controllerSide.controller().requestRimshot();
        EXPECT_EQ(plugin.silentBlockPeak(), 0.0f);
        plugin.connect(); // the destructor disconnects again
    }
    {
        SCOPED_TRACE("controller never initialized: no host context to make a message");
        ConnectedPlugin plugin(false);
        plugin.controllerSide.controller().requestRimshot();
        EXPECT_EQ(plugin.silentBlockPeak(), 0.0f);
    }
}

TEST(ControllerWithProcessor, BypassFollowsTheProcessorStateAsAHostHandsItOver)
{
    ConnectedPlugin plugin;
    IEditController& edit = plugin.controllerSide.edit();
    edit.setParamNormalized(Jestomat::kBypassTag, 1.0);
    ASSERT_EQ(plugin.syncComponentState(), kResultOk);
    EXPECT_EQ(plugin.controllerSide.bypassValue(), 0.0);

    // The host automates Bypass on; the processor keeps it in its state.
    TestHost::ParameterChanges changes;
    changes.queue(Jestomat::kBypassTag).point(0, 1.0);
    plugin.silentBlockPeak(&changes);
    ASSERT_EQ(plugin.syncComponentState(), kResultOk);
    EXPECT_EQ(plugin.controllerSide.bypassValue(), 1.0);
    EXPECT_TRUE(plugin.handler.edits.empty());
}

TEST(ControllerWithProcessor, BypassTextSaysWhatTheAudioPathDoesWithTheValue)
{
    ConnectedPlugin plugin;
    const double values[] = {0.0, 0.25, std::nextafter(0.5, 0.0), 0.5, 0.75, 1.0, std::nan("")};
    for (double value : values)
    {
        SCOPED_TRACE(value);
        TestHost::ParameterChanges changes;
        changes.queue(Jestomat::kBypassTag).point(0, value);
        plugin.silentBlockPeak(&changes);
        // What the processor now saves is what it does with the value.
        ASSERT_EQ(plugin.syncComponentState(), kResultOk);
        const bool bypassed = plugin.controllerSide.bypassValue() == 1.0;

        String128 string{};
        IEditController& edit = plugin.controllerSide.edit();
        ASSERT_EQ(edit.getParamStringByValue(Jestomat::kBypassTag, value, string), kResultOk);
        const std::u16string shown(reinterpret_cast<const char16_t*>(string));
        EXPECT_EQ(shown, bypassed ? u"On" : u"Off");

        // The text reads back to a value that gives the same text.
        ParamValue readBack = -1.0;
        ASSERT_EQ(edit.getParamValueByString(Jestomat::kBypassTag, string, readBack), kResultTrue);
        EXPECT_EQ(readBack, bypassed ? 1.0 : 0.0);
    }
}

TEST(ControllerWithProcessor, ProjectChangedReachesTheInstalledHandlerOnly)
{
    ConnectedPlugin plugin;
    Jestomat::Controller& controller = plugin.controllerSide.controller();
    controller.markProjectChanged();
    EXPECT_EQ(plugin.handler.dirtyCalls, std::vector<bool>{true});

    plugin.controllerSide.edit().setComponentHandler(nullptr);
    controller.markProjectChanged();
    EXPECT_EQ(plugin.handler.dirtyCalls, std::vector<bool>{true});
}
