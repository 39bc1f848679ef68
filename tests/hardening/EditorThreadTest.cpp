// The editor opened, closed and reopened while the audio thread processes, with auto-advance on.
// Expected: the audio passes bit for bit all along; each attachment makes exactly one editor
// window and each removal leaves none; auto-advance reveals and deals only while a window is
// open, restarts its clock on reopening, and the joke state survives every close.
#include "AudioBlock.h"
#include "BundleFixture.h"
#include "EditorFrame.h"
#include "FakeTickClock.h"
#include "MessageLoop.h"
#include "module/PluginIds.h"
#include "module/WindowClassName.h"

#include "pluginterfaces/gui/iplugview.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Conformance;

namespace
{

const wchar_t kEditorClass[] = JESTOMAT_WINDOW_CLASS_NAME;
constexpr int kStartJoke = 5;

// The joke on display and whether its punchline shows, as the controller saves them.
struct Shown
{
    int32 joke;
    bool punchline;
    bool operator==(const Shown& other) const
    {
        return joke == other.joke && punchline == other.punchline;
    }
};

Shown shown(TestHost::PluginInstance& instance)
{
    const TestHost::Bytes state = instance.saveControllerState();
    EXPECT_EQ(state.size(), 24u);
    if (state.size() != 24u)
        return {-1, false};
    return {state[12], state[16] != 0};
}

// Processes blocks of noise until told to stop; counts blocks whose output is not the input.
struct AudioLoop
{
    std::atomic<bool> stop{false};
    int blocks = 0, broken = 0;

    void run(IAudioProcessor& processor)
    {
        TestHost::AudioBlock<float> block(2, 2, 256);
        while (!stop.load())
        {
            block.fillInputs(static_cast<std::uint32_t>(++blocks));
            const bool ok = processor.process(block.data) == kResultOk;
            broken += !ok || block.outputCopy(0) != block.inputCopy(0) ||
                      block.outputCopy(1) != block.inputCopy(1);
        }
    }
};

class EditorWhileProcessing : public BundleFixture
{
};

TEST_F(EditorWhileProcessing, OpensClosesAndReopensWithAutoAdvanceOn)
{
    auto instance = makeInstance();
    ASSERT_TRUE(instance);
    TestHost::FakeTickClock clock(library(), 1000000);
    ASSERT_TRUE(clock.installed());
    // French, all jokes, joke 5 with its punchline hidden, auto-advance every 15 s.
    ASSERT_EQ(instance->loadControllerState(TestHost::wordsLE({1, 0, 0, kStartJoke, 0, 15})),
              kResultOk);
    ASSERT_EQ(instance->start(48000.0, 256, kSample32), kResultOk);
    AudioLoop audio;
    std::thread audioThread([&] { audio.run(*instance->processor); });

    TestHost::EditorFrame frame;
    IPtr<IPlugView> view = owned(instance->controller->createView(ViewType::kEditor));
    ASSERT_TRUE(view) << "the controller makes no editor";
    ASSERT_EQ(frame.attach(*view), kResultOk);
    EXPECT_EQ(frame.countChildren(kEditorClass), 1);

    // Open: the punchline shows 3 s after the clock started, the next joke after 15 s.
    clock.advance(3000);
    EXPECT_TRUE(TestHost::pumpMessagesUntil([&] { return shown(*instance).punchline; },
                                            TestHost::kPatientWaitMilliseconds));
    EXPECT_EQ(shown(*instance).joke, kStartJoke);
    clock.advance(12000);
    EXPECT_TRUE(TestHost::pumpMessagesUntil([&] { return shown(*instance).joke != kStartJoke; },
                                            TestHost::kPatientWaitMilliseconds));
    const Shown dealt = shown(*instance);
    EXPECT_FALSE(dealt.punchline);

    // Closed for a minute: nothing advances.
    EXPECT_EQ(view->removed(), kResultOk);
    EXPECT_EQ(frame.countChildren(kEditorClass), 0);
    clock.advance(60000);
    TestHost::pumpMessagesFor(300);
    EXPECT_EQ(shown(*instance), dealt);

    // Reopened: the clock starts again from the reopening.
    ASSERT_EQ(frame.attach(*view), kResultOk);
    EXPECT_EQ(frame.countChildren(kEditorClass), 1);
    clock.advance(2500);
    TestHost::pumpMessagesFor(300);
    EXPECT_EQ(shown(*instance), dealt) << "the reveal waits 3 s from the reopening";
    clock.advance(500);
    EXPECT_TRUE(TestHost::pumpMessagesUntil([&] { return shown(*instance).punchline; },
                                            TestHost::kPatientWaitMilliseconds));
    EXPECT_EQ(view->removed(), kResultOk);
    view = nullptr;

    // A new view on the same controller, as hosts make for each opening, takes the state on.
    view = owned(instance->controller->createView(ViewType::kEditor));
    ASSERT_TRUE(view);
    ASSERT_EQ(frame.attach(*view), kResultOk);
    EXPECT_EQ(frame.countChildren(kEditorClass), 1);
    clock.advance(15000);
    EXPECT_TRUE(TestHost::pumpMessagesUntil([&] { return shown(*instance).joke != dealt.joke; },
                                            TestHost::kPatientWaitMilliseconds));
    EXPECT_EQ(view->removed(), kResultOk);
    EXPECT_EQ(frame.countChildren(kEditorClass), 0);
    view = nullptr;

    audio.stop.store(true);
    audioThread.join();
    instance->stop();
    EXPECT_GT(audio.blocks, 0);
    EXPECT_EQ(audio.broken, 0) << "the editor must not disturb the audio";
}

} // namespace
