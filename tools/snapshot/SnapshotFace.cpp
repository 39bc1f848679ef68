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
// Joke 50 is the oscillator "going through a phase".
constexpr FaceScene kSnapshotScene{kLanguageEnglish, kCategorySynthsStudio, 50, true, 30, 0.4};

} // namespace

std::unique_ptr<DibCanvas> renderFace(const FaceScene& scene, int scale)
{
    const int width = kCanvasWidth * scale;
    const int height = kCanvasHeight * scale;
    auto canvas = std::make_unique<DibCanvas>(width, height);
    if (!canvas->valid())
        return nullptr;
    // The seed plays no part: restoring a joke of the category keeps it on display.
    JokeState state(0u);
    state.restore(scene.language, scene.category, scene.joke, scene.punchlineShown ? 1 : 0,
                  scene.autoAdvanceSeconds);
    paintEditor(canvas->dc(), width, height, state, kNoControl, scene.autoAdvanceFraction);
    return canvas;
}

std::unique_ptr<DibCanvas> renderSnapshotFace(int scale)
{
    return renderFace(kSnapshotScene, scale);
}

std::wstring snapshotFileName(int scale)
{
    Steinberg::char8 classId[33] = {};
    kProcessorClassId.toString(classId);
    const std::wstring suffix = scale == 1 ? L"_snapshot.png" : L"_snapshot_2.0x.png";
    return std::wstring(classId, classId + 32) + suffix;
}

} // namespace Snapshot
