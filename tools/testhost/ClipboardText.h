#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace TestHost
{

// The clipboard's CF_UNICODETEXT, or nothing when it holds none (or cannot be opened).
std::optional<std::wstring> clipboardUnicodeText();

// Every format the clipboard offers, in its order (formats that Windows converts to included).
std::vector<UINT> clipboardFormats();

// Replaces the clipboard's content with a text, to see whether something overwrites it.
bool putClipboardUnicodeText(const std::wstring& text);

} // namespace TestHost
