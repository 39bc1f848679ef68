#pragma once

#include "editor/DibCanvas.h"

#include <string>

namespace Snapshot
{

// Writes the canvas to a PNG file with the Windows Imaging Component, tagged with the given
// resolution in dots per inch. COM must be initialised on the calling thread. False on any
// failure; a file may then be left half written.
bool writePng(const Jestomat::DibCanvas& canvas, const std::wstring& path, double dpi);

} // namespace Snapshot
