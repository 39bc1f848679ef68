#pragma once

#include <string>

namespace Jestomat
{

// Converts NUL-terminated UTF-8 (the catalogue's texts) into UTF-16 for GDI and the clipboard.
// Null, empty or unconvertible text gives an empty string; malformed bytes become U+FFFD.
std::wstring utf8ToWide(const char* text);

} // namespace Jestomat
