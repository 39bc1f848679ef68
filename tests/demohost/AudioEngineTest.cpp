// The demo's audio path end to end: the audio thread runs the processor on the test tone while
// BA-DUM-TSS is clicked in the real editor, and the recording holds one whole hit.
#include "HostedEditorFixture.h"

#include "AudioEngine.h"
#include "ControlClick.h"
#include "HitAnalysis.h"
#include "MessageLoop.h"

namespace
{

constexpr double kSampleRate = 48000.0;
constexpr size_t kHitFrames = 39360; // 0.82 s at 48 kHz

class AudioEngineTest : public HostedEditorFixture
{
protected:
    void SetUp() override
    {
        HostedEditorFixture::SetUp();
        std::string error;
        ASSERT_TRUE(plugin->startProcessing(kSampleRate, 256, error)) << error;
    }

    DemoHost::AudioEngine::Settings settings() const
    {
        DemoHost::AudioEngine::Settings audio;
        audio.sampleRate = kSampleRate;
        return audio;
    }

    DemoHost::Take waitForRecording(DemoHost::AudioEngine& engine)
    {
        EXPECT_TRUE(TestHost::pumpMessagesUntil([&engine] { return engine.recordingDone(); },
                                                TestHost::kPatientWaitMilliseconds));
        return engine.takeRecording();
    }
};

TEST_F(AudioEngineTest, WithoutAClickTheToneComesThroughUntouched)
{
    const size_t frames = static_cast<size_t>(0.2 * kSampleRate);
    DemoHost::AudioEngine engine(plugin->processor(), settings(), frames);
    engine.start();
    engine.record(frames);
    const DemoHost::Take take = waitForRecording(engine);
    engine.stop();

    ASSERT_EQ(take.frames(), frames);
    EXPECT_EQ(take.left, take.input);
    EXPECT_EQ(take.right, take.input);
    const auto report = DemoHost::analyseHit(take);
    EXPECT_FALSE(report.found);
    EXPECT_NEAR(report.outputPeak, settings().toneLevel, 1e-4);
    EXPECT_NEAR(engine.takePeak(), settings().toneLevel, 1e-4);
    EXPECT_EQ(engine.takePeak(), 0.0f) << "the meter starts again after each reading";
    EXPECT_EQ(engine.hitsHeard(), 0);
}

TEST_F(AudioEngineTest, AClickInTheEditorPutsOneWholeHitInTheRecording)
{
    // Room for the 0.82 s hit even when the click reaches the processor two seconds late, as it
    // may on a machine busy with other tests.
    const size_t frames = static_cast<size_t>(3.0 * kSampleRate);
    DemoHost::AudioEngine engine(plugin->processor(), settings(), frames);
    engine.start();
    engine.record(frames);
    // The click follows the recording's first block, so that the recording opens on the tone
    // alone however late the audio thread starts.
    ASSERT_TRUE(TestHost::pumpMessagesUntil([&engine] { return engine.recordingStarted(); },
                                            TestHost::kPatientWaitMilliseconds));
    const HWND editor = editorWindow();
    DemoHost::clickAt(editor,
                      DemoHost::controlCentre(Jestomat::kControlRimshot, clientSize(editor)));
    const DemoHost::Take take = waitForRecording(engine);
    engine.stop();

    const auto report = DemoHost::analyseHit(take);
    ASSERT_TRUE(report.found);
    EXPECT_GT(report.firstFrame, 0u);
    EXPECT_EQ(report.frameCount, kHitFrames);
    EXPECT_GT(report.hitPeak, 0.01f);
    EXPECT_EQ(engine.hitsHeard(), 1);
    // The same hit on both channels.
    for (size_t i = 0; i < take.frames(); ++i)
        ASSERT_EQ(take.left[i], take.right[i]) << "frame " << i;
    // The click went through the editor, which tells the host that the project changed.
    EXPECT_EQ(plugin->instance().handler.dirtyCalls, std::vector<bool>{true});
}

} // namespace
