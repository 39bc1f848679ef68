#include "ClipboardText.h"

#include <cstring>

namespace TestHost
{

namespace
{

// The clipboard opened without an owner window, closed again when this goes.
class OpenedClipboard
{
public:
    OpenedClipboard() : open_(OpenClipboard(nullptr) != FALSE) {}
    ~OpenedClipboard()
    {
        if (open_)
            CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    bool isOpen() const { return open_; }

private:
    bool open_;
};

} // namespace

std::optional<std::wstring> clipboardUnicodeText()
{
    const OpenedClipboard clipboard;
    if (!clipboard.isOpen())
        return std::nullopt;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data)
        return std::nullopt;
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    if (!text)
        return std::nullopt;
    std::wstring result(text);
    GlobalUnlock(data);
    return result;
}

std::vector<UINT> clipboardFormats()
{
    std::vector<UINT> formats;
    const OpenedClipboard clipboard;
    if (!clipboard.isOpen())
        return formats;
    for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format))
        formats.push_back(format);
    return formats;
}

bool putClipboardUnicodeText(const std::wstring& text)
{
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block)
        return false;
    void* data = GlobalLock(block);
    if (!data)
    {
        GlobalFree(block);
        return false;
    }
    std::memcpy(data, text.c_str(), bytes);
    GlobalUnlock(block);
    const OpenedClipboard clipboard;
    if (clipboard.isOpen() && EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, block))
        return true;
    GlobalFree(block);
    return false;
}

} // namespace TestHost
