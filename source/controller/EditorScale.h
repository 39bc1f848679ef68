#pragma once

namespace Jestomat
{

// The content scale of an editor view: its factor (1.5 for Windows' 150 %), and
// whether the host sent it rather than the view reading it from the display's DPI.
struct EditorScale
{
    double factor = 1.0;
    bool fromHost = false;
};

} // namespace Jestomat
