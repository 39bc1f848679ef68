#include "ScreenReader.h"

#include "ImportSlot.h"
#include "MessageLoop.h"
#include "StateStreams.h"

#include <ostream>

namespace ScreenReader
{

namespace
{

std::wstring takeBstr(BSTR text)
{
    std::wstring words = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return words;
}

LONG takeI4(const VARIANT& value)
{
    return value.vt == VT_I4 ? value.lVal : -1;
}

// Out-of-context hooks call back on the hooking thread, from its message dispatch.
std::vector<WinEvent>* received = nullptr;

void CALLBACK onWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                         DWORD)
{
    if (received)
        received->push_back(WinEvent{event, window, object, child});
}

std::vector<PaintedText>* painted = nullptr;
using DrawTextWFunction = int(WINAPI*)(HDC, LPCWSTR, int, LPRECT, UINT);
DrawTextWFunction realDrawTextW = nullptr;

int WINAPI recordingDrawTextW(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format)
{
    if (painted && text && rect)
    {
        const std::wstring words = length < 0 ? std::wstring(text) : std::wstring(text, length);
        painted->push_back(PaintedText{words, *rect});
    }
    return realDrawTextW(dc, text, length, rect, format);
}

} // namespace

std::string utf8(const std::wstring& text)
{
    std::string bytes(text.size() * 4 + 1, '\0');
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &bytes[0],
                            static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.resize(static_cast<size_t>(length > 0 ? length : 0));
    return bytes;
}

VARIANT childVariant(LONG childId)
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = childId;
    return child;
}

std::wstring nameOf(IAccessible& object, LONG childId)
{
    BSTR name = nullptr;
    EXPECT_EQ(object.get_accName(childVariant(childId), &name), S_OK) << "child " << childId;
    return takeBstr(name);
}

LONG roleOf(IAccessible& object, LONG childId)
{
    VARIANT role;
    VariantInit(&role);
    EXPECT_EQ(object.get_accRole(childVariant(childId), &role), S_OK) << "child " << childId;
    return takeI4(role);
}

DWORD stateOf(IAccessible& object, LONG childId)
{
    VARIANT state;
    VariantInit(&state);
    EXPECT_EQ(object.get_accState(childVariant(childId), &state), S_OK) << "child " << childId;
    return static_cast<DWORD>(takeI4(state));
}

RECT locationOf(IAccessible& object, LONG childId)
{
    LONG left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(object.accLocation(&left, &top, &width, &height, childVariant(childId)), S_OK)
        << "child " << childId;
    return RECT{left, top, left + width, top + height};
}

std::wstring defaultActionOf(IAccessible& object, LONG childId)
{
    BSTR action = nullptr;
    const HRESULT result = object.get_accDefaultAction(childVariant(childId), &action);
    EXPECT_TRUE(result == S_OK || result == S_FALSE) << "child " << childId;
    return takeBstr(action);
}

ReadChild readChild(IAccessible& object, LONG childId)
{
    return ReadChild{roleOf(object, childId), nameOf(object, childId), stateOf(object, childId),
                     locationOf(object, childId)};
}

std::vector<ListedChild> listChildren(IAccessible& object)
{
    LONG count = 0;
    EXPECT_EQ(object.get_accChildCount(&count), S_OK);
    std::vector<VARIANT> listed(static_cast<size_t>(count > 0 ? count : 0));
    LONG obtained = 0;
    if (count > 0)
    {
        EXPECT_EQ(AccessibleChildren(&object, 0, count, listed.data(), &obtained), S_OK);
    }
    EXPECT_EQ(obtained, count);
    std::vector<ListedChild> children;
    for (LONG i = 0; i < obtained; ++i)
    {
        VARIANT& entry = listed[static_cast<size_t>(i)];
        ListedChild child;
        if (entry.vt == VT_DISPATCH && entry.pdispVal)
        {
            IAccessible* accessible = nullptr;
            EXPECT_EQ(entry.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&accessible)),
                      S_OK)
                << "entry " << i;
            child.object = AccessibleRef(accessible);
        }
        else
        {
            EXPECT_EQ(entry.vt, VT_I4) << "entry " << i << " is neither an id nor an object";
            child.id = takeI4(entry);
        }
        VariantClear(&entry);
        children.push_back(std::move(child));
    }
    return children;
}

std::vector<ReadChild> readChildren(IAccessible& object, std::vector<LONG>* ids)
{
    std::vector<ReadChild> children;
    for (const ListedChild& listed : listChildren(object))
    {
        if (listed.object)
        {
            for (ReadChild& inner : readChildren(*listed.object, ids))
                children.push_back(std::move(inner));
            continue;
        }
        if (ids)
            ids->push_back(listed.id);
        children.push_back(readChild(object, listed.id));
    }
    return children;
}

bool operator==(const WinEvent& a, const WinEvent& b)
{
    return a.event == b.event && a.window == b.window && a.object == b.object && a.child == b.child;
}

void PrintTo(const WinEvent& event, std::ostream* os)
{
    const char* name = event.event == EVENT_OBJECT_NAMECHANGE          ? "NAMECHANGE"
                       : event.event == EVENT_OBJECT_STATECHANGE       ? "STATECHANGE"
                       : event.event == EVENT_OBJECT_FOCUS             ? "FOCUS"
                       : event.event == EVENT_OBJECT_LIVEREGIONCHANGED ? "LIVEREGIONCHANGED"
                                                                       : "event";
    *os << name << "(object " << event.object << ", child " << event.child << ")";
}

EventRecorder::EventRecorder(DWORD lastEvent)
{
    received = new std::vector<WinEvent>();
    hook = SetWinEventHook(EVENT_OBJECT_FOCUS, lastEvent, nullptr, &onWinEvent,
                           GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
}

EventRecorder::~EventRecorder()
{
    if (hook)
        UnhookWinEvent(hook);
    delete received;
    received = nullptr;
}

std::vector<WinEvent> EventRecorder::take(HWND window)
{
    TestHost::pumpMessages();
    std::vector<WinEvent> mine;
    for (const WinEvent& event : *received)
    {
        if (event.window == window && event.object == OBJID_CLIENT)
            mine.push_back(event);
    }
    received->clear();
    return mine;
}

PaintRecorder::PaintRecorder(HMODULE module)
{
    slot = TestHost::findImportSlot(module, "user32.dll", "DrawTextW");
    if (slot)
        original = TestHost::replaceImportSlot(slot, reinterpret_cast<void*>(&recordingDrawTextW));
    realDrawTextW = reinterpret_cast<DrawTextWFunction>(original);
}

PaintRecorder::~PaintRecorder()
{
    if (slot)
        TestHost::replaceImportSlot(slot, original);
}

std::vector<PaintedText> PaintRecorder::paint(HWND window)
{
    TestHost::pumpMessages();
    std::vector<PaintedText> texts;
    painted = &texts;
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    painted = nullptr;
    return texts;
}

bool ReaderTest::oleReady = false;

void ReaderTest::SetUpTestSuite()
{
    // A host's user-interface thread is an OLE apartment: hosts use drag and drop and the
    // clipboard through OLE, and LresultFromObject marshals the object through COM.
    oleReady = SUCCEEDED(OleInitialize(nullptr));
    EditorFixture::EditorTest::SetUpTestSuite();
}

void ReaderTest::TearDownTestSuite()
{
    EditorFixture::EditorTest::TearDownTestSuite();
    if (oleReady)
        OleUninitialize();
    oleReady = false;
}

AccessibleRef ReaderTest::clientObject()
{
    EXPECT_TRUE(oleReady);
    IAccessible* object = nullptr;
    // The IID from the declaration, not mingw's import library (see EditorAccessible.cpp).
    EXPECT_EQ(AccessibleObjectFromWindow(editor, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&object)),
              S_OK);
    return AccessibleRef(object);
}

void ReaderTest::restore(const EditorFixture::Shown& state)
{
    ASSERT_EQ(instance->loadControllerState(
                  TestHost::wordsLE({1, state.language, state.category, state.joke,
                                     state.punchline ? 1 : 0, state.seconds})),
              Steinberg::kResultOk);
}

HMODULE ReaderTest::pluginModule() const
{
    return module->library();
}

void ListeningReaderTest::SetUp()
{
    ReaderTest::SetUp();
    ASSERT_TRUE(recorder.installed());
    client = clientObject();
    ASSERT_TRUE(client);
}

void ListeningReaderTest::TearDown()
{
    client.reset();
    ReaderTest::TearDown();
}

} // namespace ScreenReader
