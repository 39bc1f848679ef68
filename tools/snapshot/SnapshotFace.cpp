#include "SnapshotFace.h"

#include "editor/Canvas.h"
#include "editor/ControlTable.h"
#include "editor/EditorRenderer.h"
#include "jokes/JokeState.h"
#include "module/PluginIds.h"

namespace Snapshot
{

using namespace Jestomat;

namespace
{

// A short joke with its punchline revealed and auto-advance running, so that the picture shows
// every part of the face: the selected tab, both card texts, the progress bar and active looks.
constexpr int32_t kJoke = 50; // the oscillator "going through a phase"
constexpr int32_t kAutoAdvanceSeconds = 30;
constexpr double kAutoAdvanceFraction = 0.4;

} // namespace

std::unique_ptr<DibCanvas> renderSnapshotFace(int scale)
{
    const int width = kCanvasWidth * scale;
    const int height = kCanvasHeight * scale;
    auto canvas = std::make_unique<DibCanvas>(width, height);
    if (!canvas->valid())
        return nullptr;
    JokeState state(0u);
    state.restore(kLanguageEnglish, kCategorySynthsStudio, kJoke, 1, kAutoAdvanceSeconds);
    paintEditor(canvas->dc(), width, height, state, kNoControl, kAutoAdvanceFraction);
    return canvas;
}

std::wstring snapshotFileName(int scale)
{
    Steinberg::char8 classId[33] = {};
    kProcessorClassId.toString(classId);
    const std::wstring suffix = scale == 1 ? L"_snapshot.png" : L"_snapshot_2.0x.png";
    return std::wstring(classId, classId + 32) + suffix;
}

} // namespace Snapshot
