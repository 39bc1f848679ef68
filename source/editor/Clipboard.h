#pragma once

#include <windows.h>

#include <string>

namespace Jestomat
{

// Replaces the clipboard's content with the text, as CF_UNICODETEXT only, with `owner` as the
// clipboard's owner. Fails silently (clipboard busy, out of memory); the memory block is freed
// whenever it did not pass to the clipboard.
void putTextOnClipboard(HWND owner, const std::wstring& text);

} // namespace Jestomat
