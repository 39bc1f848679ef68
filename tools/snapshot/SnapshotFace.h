#pragma once

#include "editor/DibCanvas.h"

#include <memory>
#include <string>

namespace Snapshot
{

// The editor's face as a plug-in browser shows it: one fixed joke, at scale times the default
// size of 880 x 650.
std::unique_ptr<Jestomat::DibCanvas> renderSnapshotFace(int scale);

// File names of the snapshots at 1x and 2x: the processor's class ID as 32 hexadecimal digits,
// then "_snapshot.png" or "_snapshot_2.0x.png".
std::wstring snapshotFileName(int scale);

} // namespace Snapshot
