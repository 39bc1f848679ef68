// The window's paint: the whole face drawn off screen and copied in one block, so nothing flickers.
#include "editor/EditorWindow.h"

#include "editor/EditorRenderer.h"
#include "editor/GdiObjects.h"
#include "editor/PaintSession.h"

namespace Jestomat
{

void EditorWindow::paint()
{
    const PaintSession session(handle);
    // Made for this paint only. Declared in this order so that the bitmap is selected out before
    // it is deleted, and deleted before its context.
    const MemoryDc memory(session.dc());
    const Bitmap bitmap(CreateCompatibleBitmap(session.dc(), clientWidth, clientHeight));
    const SelectedObject selected(memory.get(), bitmap.get());

    // The stored size, not the window's: it is what the renderer scales the canvas to.
    paintEditor(memory.get(), clientWidth, clientHeight, *jokeState, hoveredControl,
                autoAdvanceFraction());
    BitBlt(session.dc(), 0, 0, clientWidth, clientHeight, memory.get(), 0, 0, SRCCOPY);
}

} // namespace Jestomat
