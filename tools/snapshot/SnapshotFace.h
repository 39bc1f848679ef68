#pragma once

#include "editor/DibCanvas.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Snapshot
{

// What one still picture of the face shows: the joke state that a project saves, and how far the
// auto-advance interval has run. The mouse is over no control.
struct FaceScene
{
    int32_t language;
    int32_t category;
    int32_t joke; // a row of the category, or of any category when that is the whole catalogue
    bool punchlineShown;
    int32_t autoAdvanceSeconds;
    double autoAdvanceFraction;
};

// The face as the plug-in's renderer paints it for the scene, at scale times the default size of
// 880 x 650; null when GDI cannot make the canvas.
std::unique_ptr<Jestomat::DibCanvas> renderFace(const FaceScene& scene, int scale);

// The editor's face as a plug-in browser shows it: one fixed joke, at scale times the default
// size of 880 x 650.
std::unique_ptr<Jestomat::DibCanvas> renderSnapshotFace(int scale);

// File names of the snapshots at 1x and 2x: the processor's class ID as 32 hexadecimal digits,
// then "_snapshot.png" or "_snapshot_2.0x.png".
std::wstring snapshotFileName(int scale);

} // namespace Snapshot
