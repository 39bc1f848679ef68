#pragma once

namespace Jestomat
{

// Objects of this module that callers outside the plug-in's VST 3 interfaces hold and call as
// long as they like: the editor's accessibility objects, which a screen reader's helper in the
// host's process may keep after the host has released everything of the plug-in, and an editor
// window on its way to its own thread to be closed there. Their code is this module's, so it must
// not be unmapped while one of them is alive.
void outsideObjectCreated() noexcept;
void outsideObjectDestroyed() noexcept;

// Called by the last ExitDll, after which hosts unload the module: if an outside object is still
// alive, the module is pinned, and its code stays mapped for the rest of the process. A module
// that has none then unloads as usual.
void keepCodeForOutsideObjects() noexcept;

} // namespace Jestomat
