#include "editor/Utf8ToWide.h"

#include <windows.h>

namespace Jestomat
{

std::wstring utf8ToWide(const char* text)
{
    if (!text)
        return std::wstring();
    // Flags 0: no strict validation, so malformed input still converts.
    const int unitsWithTerminator = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (unitsWithTerminator <= 1)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(unitsWithTerminator), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), unitsWithTerminator);
    wide.pop_back(); // the converted terminator; std::wstring keeps its own
    return wide;
}

} // namespace Jestomat
