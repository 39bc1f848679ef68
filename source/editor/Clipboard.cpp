#include "editor/Clipboard.h"

#include "editor/GlobalMemory.h"

#include <cstring>

namespace Jestomat
{

namespace
{

// The clipboard opened for one owner, closed again when this goes.
class OpenedClipboard
{
public:
    explicit OpenedClipboard(HWND owner) noexcept : open_(OpenClipboard(owner) != FALSE) {}
    ~OpenedClipboard()
    {
        if (open_)
            CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    bool isOpen() const noexcept { return open_; }

private:
    bool open_;
};

} // namespace

void putTextOnClipboard(HWND owner, const std::wstring& text)
{
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    GlobalMemory block(GMEM_MOVEABLE, bytes);
    if (!block)
        return;
    {
        const GlobalLockGuard lock(block.get());
        if (!lock.data())
            return;
        std::memcpy(lock.data(), text.c_str(), bytes); // with the terminating zero
    }
    // Closed before the block is freed, should it not have passed to the clipboard.
    const OpenedClipboard clipboard(owner);
    if (!clipboard.isOpen())
        return;
    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, block.get()))
        block.release(); // the clipboard owns it now
}

} // namespace Jestomat
